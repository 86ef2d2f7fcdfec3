#pragma once
// Scenario steps of the ship menu, the map menu and the help menu: probes of
// the page on show and of what the pages change, touches on a page's rows
// through the player's touch path (touch-on WHAT [N], then touch-off a frame
// later), and the few set-ups no input reaches (cargo, a story delivery, a
// failed mission, a damaged module with a repair module, an escort, the
// point proposed for a bookmark).
#include "universe/EventScenarioSteps.h"

class ShipMenuScenario {
public:
    // `picked` gives the star-system event the event steps picked.
    static void install(const EventScenarioSteps::Picked& picked);
};
