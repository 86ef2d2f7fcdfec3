#pragma once
// Steps of scripted runs around landings: fitting a rover, flying to and
// touching a landable body, touching the surface HUD's buttons, and the few
// things no input reaches (a deposit under the rover, a drop on its roof);
// probes of the surface, the rover and the reused physics world.
class LandingScenarioSteps {
public:
    static void install();
};
