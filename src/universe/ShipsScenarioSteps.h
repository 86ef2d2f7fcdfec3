#pragma once
// Scripted-run steps about the ships of the system: counts of NPC ships by
// kind, the spawned pirate, loot, the player's speed, warp phase and escorts
// (probes), and the orders a scripted player gives: spawn a pirate, attack it,
// brake, plan a two-point route, warp, hire an escort (actions).
#include <string>
#include <vector>

class Ship;

class ShipsScenarioSteps {
public:
    static void install();
    // The player targets `target` and opens fire; a first argument (0 to 1)
    // batters the target's hull and shields to that share first.
    static void openFire(Ship& player, Ship& target, const std::vector<std::string>& args);
    // The player targets `target` with its weapons on and fire held; with
    // `autopilot` the ship also flies itself at the target.
    static void attack(Ship& player, Ship& target, bool autopilot);
};
