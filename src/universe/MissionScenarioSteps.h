#pragma once
// Scripted-run steps about missions: the offers the mission board received
// and whether two boards were alike, the accepted mission and its target ship
// (probes), and what a scripted player does with them: fix the board's seed,
// accept a pirate hunt from the board, plan the jump to its system, open fire
// on its target (actions).
class MissionScenarioSteps {
public:
    static void install();
};
