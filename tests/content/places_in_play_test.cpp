// The places the game draws at random, against the shipped tables: each one a
// new game, a mission board or an expedition can name is a system the galaxy
// map draws, and the game makes what belongs there when the player arrives.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "assets/DBs.h"
#include "assets/MarkerInfo.h"
#include "engine/Random.h"
#include "system/Missions/MissionCard.h"
#include "system/Save/QuestSaveData.h"
#include "system/Save/QuestsSave.h"
#include "system/Tasks/ExpeditionTask.h"
#include "system/Tasks/ExpeditionType.h"
#include "system/Tasks/UtcDate.h"
#include "system/missions/MissionFixture.h"
#include "universe/Galaxy/GalaxyStars.h"
#include "objects/Stations/StationBase.h"
#include "universe/arrival/ArrivalEnv.h"

namespace {

// The marker the galaxy map draws for a system of the table, as the player picks it.
bool drawnMarker(const std::string& name, MarkerInfo* out) {
    const auto star = DBs::GetSystem(name);
    if (!star) return false;
    GalaxyStars galaxy;
    for (const MarkerInfo& m : galaxy.GetStars(static_cast<int32_t>(std::floor(star->x_pixel)),
                                               static_cast<int32_t>(std::floor(star->y_pixel)))) {
        if (m.realStar && m.Name == name) {
            *out = m;
            return true;
        }
    }
    return false;
}

class OwnStationSystems : public arrival::World {
protected:
    void SetUp() override {
        World::SetUp();
        DBs::reset();
        DBs::LoadDB();
    }
    void TearDown() override {
        engine::Random::reset();
        World::TearDown();
        DBs::reset();
    }
};

class LaboratoryBoard : public missiontest::MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        DBs::reset();
        DBs::LoadDB();
    }
    void TearDown() override { MissionFixture::TearDown(); }
};

}  // namespace

TEST_F(OwnStationSystems, ANewGamesStationIsDrawnMetAndBuiltInEverySystemItCanStandIn) {
    std::set<std::string> systems;
    auto previous = arrival::point("Sol", 1025, 1591);
    // The new record's draw, over the whole range of the platform's random number.
    for (double r = 0.01; r < 1; r += 0.02) {
        engine::Random::setSource([r] { return r; });
        Save::current->_ownStation = std::make_shared<OwnStationData>();
        OwnStationData& own = *Save::current->_ownStation;
        const std::string name = own._systemName;
        if (!systems.insert(name).second) continue;
        MarkerInfo marker;
        ASSERT_TRUE(drawnMarker(name, &marker)) << "the galaxy map draws no system \"" << name << "\"";
        // The player flies there from where the map shows it.
        auto arrival = arrival::point(name, marker.xSec, marker.ySec, static_cast<uint32_t>(marker.starId));
        warp(previous, arrival);
        previous = arrival;
        bool built = false;
        for (const auto& st : world->stationsManager->stations) built = built || (st && st->Name == own._stationName);
        EXPECT_TRUE(built) << "no own station built in " << name;
        EXPECT_TRUE(own.MsgStateGet(OwnStationData::msg_isFoundNew)) << name;
        // Its trade and the map's "your station" read the system's place from the table.
        const auto star = DBs::GetSystem(name);
        EXPECT_TRUE(star && std::fabs(star->z) < 7) << name << " lies off the plane the map draws near Sol";
    }
    EXPECT_EQ(systems.size(), 5u);
}

TEST_F(LaboratoryBoard, EveryTargetOfTheLaboratoryOfferIsASystemOfTheMap) {
    auto done = std::make_shared<QuestSaveData>();
    done->ID = 100009;
    done->isCompleted = true;
    Save::current->_quests->Quests.push_back(done);
    const auto lab = DBs::GetStation("Frontier Lab");
    ASSERT_TRUE(lab && lab->systemObject);
    std::set<std::string> targets;
    int boards = 0;
    for (uint32_t seed = 0; seed < 80; ++seed) {
        Universe::movementSeed = seed;
        MissionGenerator::DoneMissions.clear();
        const auto board = MissionGenerator::Generate(market, lab->system, "Frontier Lab", 0, nullptr);
        if (board.empty()) continue;
        ++boards;
        int offers = 0;
        for (const auto& c : board) {
            if (c->TargetShipType != ShipType::AUTOMATON) continue;
            ++offers;
            ASSERT_TRUE(c->TargetSystem);
            targets.insert(c->TargetSystem->Name);
        }
        EXPECT_EQ(offers, 1) << "seed " << seed << ": the laboratory offer was dropped";
    }
    EXPECT_GT(boards, 40);
    EXPECT_EQ(targets.size(), 8u);
    for (const std::string& t : targets) {
        MarkerInfo marker;
        EXPECT_TRUE(drawnMarker(t, &marker)) << t;
    }
}

TEST_F(LaboratoryBoard, EveryFamousStarOfTheExpeditionsIsASystemOfTheMap) {
    // The goals of the months of a century.
    std::set<std::string> stars;
    for (int32_t year = 2000; year < 2100; ++year) {
        for (int32_t month = 0; month < 12; ++month) {
            for (const auto& goal : ExpeditionTask::GetTodayEvents(UtcDate::FromUtc(year, month, 1)))
                if (goal && goal->type == &ExpeditionType::FamousStarExploration) stars.insert(goal->info);
        }
    }
    EXPECT_EQ(stars.size(), 8u);
    for (const std::string& s : stars) {
        MarkerInfo marker;
        EXPECT_TRUE(drawnMarker(s, &marker)) << "an expedition to \"" << s << "\" can never be completed";
    }
}
