#pragma once
// Scripted-run steps about the stars of the system and the player's ship
// beside them: the ship's smallest gap to a star's disc and the strongest heat
// a star gives it (probes, as the ships manager measures a star's heat), the
// share of its hull left; which system it is in (an action that fails in any
// other), the unseeded draws fixed so that the next arrival points at a star,
// and a log line on the ship and every star.
class StarScenarioSteps {
public:
    static void install();
};
