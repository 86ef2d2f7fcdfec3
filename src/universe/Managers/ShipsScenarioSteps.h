#pragma once
// Scripted-run steps about the ships of the system: counts of NPC ships by
// kind, the spawned pirate, loot, the player's speed, warp phase and escorts
// (probes), and the orders a scripted player gives: spawn a pirate, attack it,
// brake, plan a two-point route, warp, hire an escort (actions).
class ShipsScenarioSteps {
public:
    static void install();
};
