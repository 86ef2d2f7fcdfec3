/*
 * Holds the combat rank table and looks up the rank for a progress value, which relies on AllTypes
 * being sorted by rising threshold.
 */
#include "system/Ranks/CombatRanks.h"

#include "base/lang.h"

// Fleet limits rise with the rank: from one cheap escort to five escorts in
// any ship; at most one escort flies a big ship.
constinit const CombatRanks CombatRanks::Level1{"Harmless", 1, 0, 0, 400000, 1, 1};
constinit const CombatRanks CombatRanks::Level2{"MostlyHarmless", 2, 10000, 0.01, 1000000, 1, 1};
constinit const CombatRanks CombatRanks::Level3{"Novice", 3, 185000, 0.02, 2500000, 2, 1};
constinit const CombatRanks CombatRanks::Level4{"Competent", 4, 300000, 0.04, 5000000, 2, 1};
constinit const CombatRanks CombatRanks::Level5{"Expert", 5, 1250000, 0.06, 10000000, 3, 1};
constinit const CombatRanks CombatRanks::Level6{"Master", 6, 3500000, 0.09, 20000000, 3, 1};
constinit const CombatRanks CombatRanks::Level7{"Dangerous", 7, 15000000, 0.12, 40000000, 4, 1};
constinit const CombatRanks CombatRanks::Level8{"Deadly", 8, 40000000, 0.15, 80000000, 4, 1};
constinit const CombatRanks CombatRanks::Level9{"Elite", 9, 79990000, 0.18, 2000000000, 5, 1};
// constinit guarantees that the table is set up before any dynamic initialisation, so other static
// objects may read it.
constinit const std::array<const CombatRanks*, 9> CombatRanks::AllTypes = {
    &Level1, &Level2, &Level3, &Level4, &Level5, &Level6, &Level7, &Level8, &Level9};

std::string CombatRanks::Name() const {
    return lang::textOr(std::string("CombatRank") + _typeName, std::string(_typeName));
}

// Keeps the last rank reached: 200000 passes 0, 10000 and 185000 but not 300000, which gives
// Level3. Negative or NaN progress passes none and leaves Level1.
const CombatRanks* CombatRanks::GetRank(double progress) {
    const CombatRanks* rank = AllTypes.front();
    for (const CombatRanks* r : AllTypes)
        if (r->_value <= progress) rank = r;
    return rank;
}
