#pragma once
// The player's standing with each faction in the game in play: the save's
// station reputations, each counted for its station's faction in the
// station database.
#include <vector>

#include "system/Factions/FactionStatus.h"

class FactionStandings {
public:
    // Five entries in FactionType::Enum order; zero each with no game in play.
    static std::vector<FactionStatus> OfCurrentGame();
};
