#pragma once
// Builds the arena ladder into ArenaLevel::Levels, once per run after the ship
// types and the star and station databases are loaded: 77 levels with their
// opponents (all opponents of level n share the seed 23134234 + n - 1), the
// rewards 80000 + 10000 per level, and the systems: lawless systems with a
// station within 100 map units of Sol, in the station table's order, used in
// turn. With no such system the levels keep an empty system name.
#include <memory>
#include <string>
#include <vector>

class RealStar;
class StationDBItem;

class ArenaLevels {
public:
    // The ladder from the loaded databases.
    static void Build();
    // The ladder from the given stations (their systems) and Sol (tests).
    static void BuildWith(const std::vector<std::shared_ptr<StationDBItem>>& stations,
                          const std::shared_ptr<RealStar>& sol);
    // The candidate systems, each once, in the order of their first station.
    static std::vector<std::shared_ptr<RealStar>> Candidates(
        const std::vector<std::shared_ptr<StationDBItem>>& stations, const std::shared_ptr<RealStar>& sol);
    // The opponents of the table, level by level (no systems, no rewards).
    static void AddLevels();
    static constexpr uint32_t firstSeed = 23134234;
};
