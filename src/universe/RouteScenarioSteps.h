#pragma once
// Scripted-run steps for routes and warps as a player makes them: where a star
// is drawn on the open galaxy map (the place "star NAME") and where the own
// ship is drawn in flight (the place "own-ship", whose touch opens the ship
// menu), which input steps aim at as a player's finger does; and a check of
// where the planned route leads.
class RouteScenarioSteps {
public:
    static void install();
};
