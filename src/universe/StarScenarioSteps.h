#pragma once
// Scripted-run steps about the stars of the system and the player's ship
// beside them: the ship's smallest gap to a star's disc, the strongest heat a
// star gives it (probes, as the ships manager measures a star's heat) and
// what that heat gives the ship at rest beyond what it sheds, the share of its
// hull left, whether it flies on the autopilot; which system it is in (an action that fails in any other), the
// unseeded draws fixed so that the next arrival points at a star, a log line
// on the ship and every star, and a game saved in a system of the star table
// written into a slot of the run's stores (to be continued from the title).
#include <memory>

class SaveStore;

class StarScenarioSteps {
public:
    // `saves`: the run's stores (none: games are not written).
    static void install(std::shared_ptr<SaveStore> saves);
};
