#pragma once
// The player's reputation per faction: the station reputations summed over
// the stations of each faction.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "system/Factions/FactionStatus.h"

class FactionInfo {
public:
    // (station name, reputation there) as the save keeps them.
    using StationReputations = std::vector<std::pair<std::string, double>>;
    // The "fraction" text of a station by name; empty when the station is unknown.
    using FactionOfStation = std::function<std::string(const std::string& station)>;

    // Five entries in FactionType::Enum order. A station of an unknown faction,
    // of none, or missing from the database counts for Independent.
    static std::vector<FactionStatus> GetStatus(const StationReputations& reputations,
                                                const FactionOfStation& factionOf);
};
