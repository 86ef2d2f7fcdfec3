#include "system/Ranks/MoralityRanks.h"

#include <limits>

#include "base/lang.h"

// Karma moves by about one per deed; a player needs a few dozen deeds of one
// kind to leave the average band.
constinit const MoralityRanks MoralityRanks::Despised{"Despised", -std::numeric_limits<double>::infinity()};
constinit const MoralityRanks MoralityRanks::Disliked{"Disliked", -50};
constinit const MoralityRanks MoralityRanks::Average{"Average", -15};
constinit const MoralityRanks MoralityRanks::Liked{"Liked", 15};
constinit const MoralityRanks MoralityRanks::Idolized{"Idolized", 50};
constinit const std::array<const MoralityRanks*, 5> MoralityRanks::AllTypes = {&Despised, &Disliked, &Average,
                                                                             &Liked, &Idolized};

std::string MoralityRanks::Name() const {
    return lang::textOr(std::string("MoralityRank") + _typeName, std::string(_typeName));
}

const MoralityRanks* MoralityRanks::GetRank(double karma) {
    const MoralityRanks* rank = AllTypes.front();
    for (const MoralityRanks* r : AllTypes)
        if (karma > r->_valueFrom) rank = r;
    return rank;
}
