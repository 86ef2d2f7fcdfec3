// Rank ladders at and between their thresholds, faction standing and levels.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "system/Factions/FactionInfo.h"
#include "data/FactionLevel.h"
#include "data/FactionType.h"
#include "system/Ranks/CombatRanks.h"
#include "system/Ranks/ExplorationRanks.h"
#include "system/Ranks/MoralityRanks.h"
#include "system/Ranks/TraderRanks.h"

namespace {

// NaN compares false with every number, so the rank it gets depends on how a lookup writes its
// comparisons. The tests below fix that result to the lowest rank.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The ladders need no common base: any type with AllTypes, GetRank, Level9 and these two fields
// can be checked. The ladder name is there to tell failures apart.
template <typename Rank>
void checkLadder(const char* ladder) {
    const auto& all = Rank::AllTypes;
    for (size_t i = 0; i < all.size(); ++i) {
        // Levels count from 1 while the array counts from 0, so the entry at index 0 has level 1.
        EXPECT_EQ(all[i]->_level, i + 1) << ladder;
        // Thresholds must rise strictly; two equal ones would leave a rank that no value can
        // reach.
        if (i > 0) EXPECT_GT(all[i]->_value, all[i - 1]->_value) << ladder;
        // At the threshold, just below it and between two thresholds.
        EXPECT_EQ(Rank::GetRank(all[i]->_value), all[i]) << ladder << " " << i;
        // A threshold belongs to the rank it opens: with trader Level2 at 10,000, the value 9,999
        // is still Level1. The first entry has no lower rank and is left out.
        if (i > 0) EXPECT_EQ(Rank::GetRank(all[i]->_value - 1), all[i - 1]) << ladder << " " << i;
        if (i + 1 < all.size())
            EXPECT_EQ(Rank::GetRank((all[i]->_value + all[i + 1]->_value) / 2), all[i]) << ladder << " " << i;
    }
    // Values outside the ladder go to its ends, so GetRank gives a rank for negative and huge
    // values as well.
    EXPECT_EQ(Rank::GetRank(-5), all.front()) << ladder;
    EXPECT_EQ(Rank::GetRank(kNaN), all.front()) << ladder;
    EXPECT_EQ(Rank::GetRank(1e18), all.back()) << ladder;
    // Other tests use Level9 as the highest rank, which holds only while it is the last entry.
    EXPECT_EQ(&Rank::Level9, all.back()) << ladder;
}

// MoralityRanks is tested separately because its lower bounds are exclusive, and a value equal to
// a threshold would fail these checks.
TEST(Ranks, LaddersHoldFromTheirThresholds) {
    checkLadder<TraderRanks>("trader");
    checkLadder<CombatRanks>("combat");
    checkLadder<ExplorationRanks>("exploration");
}

TEST(Ranks, GivenThresholdsAndBonuses) {
    // Progress is compared with its fraction: 9999.99 is not rounded up to the 10,000 that Level2
    // needs.
    EXPECT_EQ(TraderRanks::GetRank(9999.99), &TraderRanks::Level1);
    EXPECT_EQ(TraderRanks::GetRank(10000), &TraderRanks::Level2);
    EXPECT_EQ(TraderRanks::GetRank(600000000), &TraderRanks::Level9);
    EXPECT_DOUBLE_EQ(TraderRanks::Level9._bonus, 0.1);
    EXPECT_EQ(CombatRanks::GetRank(79989999), &CombatRanks::Level8);
    EXPECT_EQ(CombatRanks::GetRank(79990000), &CombatRanks::Level9);
    EXPECT_DOUBLE_EQ(CombatRanks::Level5._rewardBonus, 0.06);
    EXPECT_DOUBLE_EQ(ExplorationRanks::Level5._rewardBonus, 0.08);
    EXPECT_EQ(ExplorationRanks::GetRank(185000)->Name(), "Scout");
    // The fleet size may stay the same from one rank to the next, but the allowed ship cost has to
    // grow at every step.
    for (size_t i = 1; i < CombatRanks::AllTypes.size(); ++i) {
        EXPECT_GE(CombatRanks::AllTypes[i]->_maxFleetSize, CombatRanks::AllTypes[i - 1]->_maxFleetSize);
        EXPECT_GT(CombatRanks::AllTypes[i]->_maxFleetShipCost, CombatRanks::AllTypes[i - 1]->_maxFleetShipCost);
    }
}

TEST(Ranks, MoralityNeedsKarmaAboveTheLowerBound) {
    struct Case {
        double karma;
        const MoralityRanks* rank;
    };
    // A karma equal to a bound stays in the lower rank: -50 is Despised and -49 Disliked, 15 is
    // Average and 16 Liked. NaN is above no bound and so ends in the lowest rank.
    const Case cases[] = {
        {-1e9, &MoralityRanks::Despised}, {-50, &MoralityRanks::Despised}, {-49, &MoralityRanks::Disliked},
        {-15, &MoralityRanks::Disliked},  {0, &MoralityRanks::Average},    {15, &MoralityRanks::Average},
        {16, &MoralityRanks::Liked},      {50, &MoralityRanks::Liked},     {51, &MoralityRanks::Idolized},
        {kNaN, &MoralityRanks::Despised},
    };
    for (const Case& c : cases) EXPECT_EQ(MoralityRanks::GetRank(c.karma), c.rank) << c.karma;
    EXPECT_EQ(MoralityRanks::Average.Name(), "Average");
}

TEST(Factions, StatusSumsStationReputationsPerFaction) {
    const std::map<std::string, std::string> db = {
        {"Meridian City", "USA"}, {"Dorvane Hub", "USA"}, {"Red Keep", "Russian"},
        {"Black Port", "Pirates"}, {"Freeport", "None"}, {"Jade Ring", "China"}};
    const FactionInfo::StationReputations reps = {
        {"Meridian City", 40}, {"Dorvane Hub", 100}, {"Red Keep", 12.5}, {"Black Port", 7},
        {"Freeport", 3}, {"Lost Station", 2}, {"Jade Ring", 0}};
    // A station missing from the map gives an empty name, which is how Lost Station reaches
    // GetStatus.
    auto factionOf = [&](const std::string& s) {
        auto it = db.find(s);
        return it == db.end() ? std::string() : it->second;
    };
    const auto status = FactionInfo::GetStatus(reps, factionOf);
    ASSERT_EQ(status.size(), 5u);
    // The order is that of FactionType::Enum: Russian, USA, China, Independent, Pirates. USA adds
    // 40 and 100 to 140, Independent adds 3 and 2 to 5, and China keeps an entry although its sum
    // is 0.
    const double expected[5] = {12.5, 140, 0, 5, 7};  // Freeport and the unknown station count as Independent
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(status[i].faction, FactionType::Enum[i]);
        EXPECT_DOUBLE_EQ(status[i].faction_reputation, expected[i]) << i;
    }
    EXPECT_EQ(status[1].factionLevel(), &FactionLevel::Level2);
    EXPECT_EQ(status[0].factionLevel(), &FactionLevel::Level1);

    // No reputations and no station database: five zero entries.
    const auto empty = FactionInfo::GetStatus({}, nullptr);
    // Entries are made per faction and not per reputation, so the list has its full length without
    // input. The null lookup has no station to resolve here.
    ASSERT_EQ(empty.size(), 5u);
    for (const auto& s : empty) EXPECT_EQ(s.faction_reputation, 0);
}

TEST(Factions, TypesAndLevels) {
    const char* names[5] = {"Russian", "USA", "China", "Independent", "Pirates"};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_STREQ(FactionType::Enum[i]->_typeName, names[i]);
        EXPECT_EQ(FactionType::getByName(names[i]), FactionType::Enum[i]);
    }
    // The station text "None" stands for Independent, in line with Freeport's 3 points being
    // counted there above.
    EXPECT_EQ(FactionType::ofStation("None"), &FactionType::Independent);
    EXPECT_EQ(FactionType::GreatEmpire.Name(), "GreatEmpire");
    // Each level must be found again from its own reputation, so that bound is inclusive, and from
    // its type name.
    for (const FactionLevel* l : FactionLevel::AllTypes) {
        EXPECT_EQ(FactionLevel::GetLevel(l->reputation), l);
        EXPECT_EQ(FactionLevel::getByName(l->_typeName), l);
    }
    EXPECT_EQ(FactionLevel::GetLevel(-1), &FactionLevel::Level1);
    // Half a point below a bound still gives the level underneath, so reputation is not rounded
    // before the comparison.
    EXPECT_EQ(FactionLevel::GetLevel(FactionLevel::Level5.reputation - 0.5), &FactionLevel::Level4);
}

} // namespace
