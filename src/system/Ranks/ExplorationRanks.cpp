/*
 * Holds the exploration rank table and finds the rank for a progress value by walking AllTypes,
 * whose thresholds must rise from entry to entry.
 */
#include "system/Ranks/ExplorationRanks.h"

#include "base/lang.h"

constinit const ExplorationRanks ExplorationRanks::Level1{"Aimless", 1, 0, 0};
constinit const ExplorationRanks ExplorationRanks::Level2{"MostlyAimless", 2, 10000, 0.01};
constinit const ExplorationRanks ExplorationRanks::Level3{"Scout", 3, 185000, 0.02};
constinit const ExplorationRanks ExplorationRanks::Level4{"Surveyor", 4, 300000, 0.04};
constinit const ExplorationRanks ExplorationRanks::Level5{"Trailblazer", 5, 1250000, 0.08};
constinit const ExplorationRanks ExplorationRanks::Level6{"Pathfinder", 6, 3500000, 0.09};
constinit const ExplorationRanks ExplorationRanks::Level7{"Ranger", 7, 15000000, 0.12};
constinit const ExplorationRanks ExplorationRanks::Level8{"Pioneer", 8, 40000000, 0.15};
constinit const ExplorationRanks ExplorationRanks::Level9{"Elite", 9, 79990000, 0.18};
constinit const std::array<const ExplorationRanks*, 9> ExplorationRanks::AllTypes = {
    &Level1, &Level2, &Level3, &Level4, &Level5, &Level6, &Level7, &Level8, &Level9};

// The type name is part of the text key, so renaming a rank also changes which text is looked up.
std::string ExplorationRanks::Name() const {
    return lang::textOr(std::string("ExplorationRank") + _typeName, std::string(_typeName));
}

// A threshold counts as reached when it is equalled: 14999999 gives Level6 and 15000000 gives
// Level7. The result is never null.
const ExplorationRanks* ExplorationRanks::GetRank(double progress) {
    const ExplorationRanks* rank = AllTypes.front();
    for (const ExplorationRanks* r : AllTypes)
        if (r->_value <= progress) rank = r;
    return rank;
}
