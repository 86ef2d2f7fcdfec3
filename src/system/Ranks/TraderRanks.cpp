/*
 * Holds the nine trader levels as constant objects and finds the one a trade progress has reached.
 * GetRank walks AllTypes and hands out pointers into this fixed set, which Name turns into display
 * text.
 */
#include "system/Ranks/TraderRanks.h"

#include "base/lang.h"

constinit const TraderRanks TraderRanks::Level1{"Penniless", 1, 0, 0.01};
constinit const TraderRanks TraderRanks::Level2{"Peddler", 2, 10000, 0.02};
constinit const TraderRanks TraderRanks::Level3{"Dealer", 3, 100000, 0.03};
constinit const TraderRanks TraderRanks::Level4{"Merchant", 4, 750000, 0.04};
constinit const TraderRanks TraderRanks::Level5{"Broker", 5, 3800000, 0.05};
constinit const TraderRanks TraderRanks::Level6{"Entrepreneur", 6, 33000000, 0.06};
constinit const TraderRanks TraderRanks::Level7{"Tycoon", 7, 130000000, 0.07};
constinit const TraderRanks TraderRanks::Level8{"Magnate", 8, 380000000, 0.085};
constinit const TraderRanks TraderRanks::Level9{"Elite", 9, 600000000, 0.1};
// Keep this list in rising order of threshold: GetRank takes the last match, not the highest.
constinit const std::array<const TraderRanks*, 9> TraderRanks::AllTypes = {
    &Level1, &Level2, &Level3, &Level4, &Level5, &Level6, &Level7, &Level8, &Level9};

std::string TraderRanks::Name() const {
    return lang::textOr(std::string("TraderRank") + _typeName, std::string(_typeName));
}

// A threshold counts as reached when equal: 10000 gives Level2, 9999 still Level1.
const TraderRanks* TraderRanks::GetRank(double progress) {
    const TraderRanks* rank = AllTypes.front();
    for (const TraderRanks* r : AllTypes)
        if (r->_value <= progress) rank = r;
    return rank;
}
