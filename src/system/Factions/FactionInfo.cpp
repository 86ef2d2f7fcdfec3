/*
 * Totals station reputations per faction.
 */
#include "system/Factions/FactionInfo.h"

#include "data/FactionType.h"


std::vector<FactionStatus> FactionInfo::GetStatus(const StationReputations& reputations,
                                                  const FactionOfStation& factionOf) {
    std::vector<FactionStatus> out;
    out.reserve(FactionType::Enum.size());
    // Rows start at zero in Enum order, so factions without stations are still listed. Two
    // stations of one faction with 5 and -2 give 3.
    for (const FactionType* f : FactionType::Enum) out.emplace_back(f, 0.0);
    for (const auto& [station, rep] : reputations) {
        const FactionType* f = FactionType::ofStation(factionOf ? factionOf(station) : std::string());
        for (FactionStatus& s : out)
            if (s.faction == f) s.faction_reputation += rep;
    }
    return out;
}
