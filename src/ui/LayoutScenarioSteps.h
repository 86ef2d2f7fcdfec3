#pragma once
// The layout check of scripted runs: the probe `layout_faults` looks over
// what the screen shows now (every page, alert, menu and the HUD) and counts
// text wider than its box, text under the theme's smallest size and controls
// outside their parent or the screen; the faults themselves, each naming its
// page, control and figures, go with a failing step's message.
class LayoutScenarioSteps {
public:
    static void install();
};
