#pragma once
// Steps of scripted runs that drive the in-flight HUD as a player would: a
// release of any HUD button by its action name, fingers on the two engine
// areas, the stick setting; and probes of what the HUD shows.
class HudScenarioSteps {
public:
    static void install();
};
