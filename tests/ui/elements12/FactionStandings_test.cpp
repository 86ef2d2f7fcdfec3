/*
 * Checks that faction standings are added up from the station reputation in the current save, with
 * stations matched to factions through the station database. Both sources are global, so a test
 * fills them before it asks for the standings, and the fixture clears them afterwards to keep one
 * test's data out of the next.
 */
#include <gtest/gtest.h>

#include <memory>

#include "assets/DBs.h"
#include "data/FactionType.h"
#include "data/StationDBItem.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "ui/elements/FactionStandings.h"

namespace {

class FactionStandingsTest : public ::testing::Test {
protected:
    void TearDown() override {
        Save::current = nullptr;
        DBs::reset();
    }
    // Finds the entry by the faction object's address, not its name; a missing entry fails the
    // test and gives -1.
    static double standingWith(const FactionType& faction) {
        for (const FactionStatus& s : FactionStandings::OfCurrentGame())
            if (s.faction == &faction) return s.faction_reputation;
        ADD_FAILURE() << "no entry for " << faction._typeName;
        return -1;
    }
};

TEST_F(FactionStandingsTest, TheGameInPlayCountsEachStationForItsFaction) {
    DBs::STATIONS({std::make_shared<StationDBItem>("Port A", "Sol", nullptr, "USA", 0),
                   std::make_shared<StationDBItem>("Port B", "Sol", nullptr, "USA", 0),
                   std::make_shared<StationDBItem>("Rock", "Sol", nullptr, "Pirates", 0)});
    Save::current = std::make_shared<Save>();
    ProgressData& p = *Save::current->_progress;
    p.AddStationReputation("Port A", 30);
    p.AddStationReputation("Port B", 5);
    p.AddStationReputation("Rock", 20);
    p.AddStationReputation("Gone", 10);  // no longer in the database: counts for Independent
    EXPECT_EQ(FactionStandings::OfCurrentGame().size(), 5u);
    // Port A's 30 and Port B's 5 share the faction key "USA", so they add up to 35.
    EXPECT_DOUBLE_EQ(standingWith(FactionType::TradeFederation), 35);
    EXPECT_DOUBLE_EQ(standingWith(FactionType::Pirates), 20);
    EXPECT_DOUBLE_EQ(standingWith(FactionType::Independent), 10);
    EXPECT_DOUBLE_EQ(standingWith(FactionType::GreatEmpire), 0);
}

TEST_F(FactionStandingsTest, NoGameInPlayStandsAtZeroEverywhere) {
    const auto status = FactionStandings::OfCurrentGame();
    ASSERT_EQ(status.size(), 5u);
    for (const FactionStatus& s : status) EXPECT_EQ(s.faction_reputation, 0);
}

}  // namespace
