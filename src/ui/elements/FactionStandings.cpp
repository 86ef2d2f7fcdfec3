/*
 * Collects name and reputation of each station in the current save and lets FactionInfo turn them
 * into standings, using a lookup from station to faction.
 */
#include "ui/elements/FactionStandings.h"

#include <string>

#include "assets/DBs.h"
#include "data/StationDBItem.h"
#include "system/Factions/FactionInfo.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"

std::vector<FactionStatus> FactionStandings::OfCurrentGame() {
    FactionInfo::StationReputations reputations;
    const auto& game = Save::current;
    if (game && game->_progress)
        for (const auto& s : game->_progress->stationProgress)
            if (s) reputations.emplace_back(s->Name, s->Reputation);
    return FactionInfo::GetStatus(reputations, [](const std::string& station) -> std::string {
        const auto st = DBs::GetStation(station);
        // A station the database does not know gets an empty faction name.
        return st ? st->fraction : std::string();
    });
}
