// The main story table as built: its shape, the steps that wait for answers,
// holds, arrivals and fights, the story mission cards with their rewards and
// distances, the module offers, the spawned ships, and the texts it reads.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "assets/DBs.h"
#include "objects/Planets/PlanetType.h"
#include "objects/Ships/NPCType.h"
#include "objects/Ships/ShipLevel.h"
#include "objects/Ships/ShipType.h"
#include "objects/Stations/StationDBItem.h"
#include "objects/Stations/StationType.h"
#include "base/lang.h"
#include "system/Goods/GoodsType.h"
#include "system/Missions/DialogText.h"
#include "system/Missions/MissionCard.h"
#include "system/Missions/MissionType.h"
#include "system/Missions/ShipControl.h"
#include "system/Missions/ShipSpawn.h"
#include "system/Quests/MainStory.h"
#include "system/Quests/StoryPart.h"
#include "system/Rndm.h"
#include "system/modules/BaseModule.h"
#include "system/modules/MiningWeapon.h"
#include "system/modules/Shields.h"
#include "ui/CharacterType.h"
#include "universe/RealStar.h"

namespace {

std::shared_ptr<RealStar> star(const std::string& name, double x, double y, double z) {
    auto s = std::make_shared<RealStar>();
    s->Name = name;
    s->x = x;
    s->y = y;
    s->z = z;
    s->type = PlanetType::StarG_WhiteYellow;
    return s;
}

class MainStoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ShipType::Init();
        BaseModule::Init();
        DBs::reset();
        DBs::STARS({star("Sol", 0, 0, 0), star("Sirius", 3, 4, 9), star("Ross 720", 10, 10, 0),
                    star("Eta Serpentis", 13, 14, 50), star("Alpha Centauri", 10, 5, 0), star("Wolf 851", 1, 1, 1)});
        DBs::STATIONS({std::make_shared<StationDBItem>("Tsar Station", "Eta Serpentis", &StationType::OrbitalWhite, "USA", 1),
                       std::make_shared<StationDBItem>("New Horizon", "Wolf 851", &StationType::OrbitalWhite, "USA", 1)});
        lang::reset();
        for (const std::string& k : MainStory::TextKeys()) lang::dic[k] = "<" + k + ">";
        Rndm::resetInstance();
        steps = MainStory::Build(2, 1136);
        ASSERT_TRUE(steps);
    }
    void TearDown() override {
        DBs::reset();
        lang::reset();
    }
    const StoryPart& at(int n) const { return *(*steps)[static_cast<size_t>(n - 1)]; }
    std::shared_ptr<MainStory::Steps> steps;
};

TEST_F(MainStoryTest, SeventyOneStepsWithTheirGoalsWaitsAndSaves) {
    ASSERT_EQ(steps->size(), 71u);
    struct Row {
        int n;
        const char* todo;
        std::vector<std::string> awaited, held;
        double repeat;
        bool canSave;
        size_t lines;
    };
    const Row rows[] = {
        {1, "StoryTODO1", {}, {"BUTTON_ENGINE_LEFT"}, 20, false, 2},
        {4, "StoryTODO4", {}, {"BUTTON_ENGINE_LEFT", "BUTTON_ENGINE_RIGHT"}, 20, false, 1},
        {6, "StoryTODO5.5", {"BUTTON_SYS_OBJ_SELECT_STATION"}, {}, 20, false, 1},
        {12, "StoryTODO11", {"BUTTON_CLICK_SELL_GOODS_WITH_PROFIT"}, {}, 80, true, 1},
        {15, "StoryTODO14", {"BUTTON_CLICK_SHIPYARD_MODULES_SHIELDS"}, {}, 15, false, 6},
        {19, "StoryTODO18", {"BUTTON_CLICK_TURN_ON_MODULE", "BUTTON_CLICK_CHANGE_MODULE_PRIORITY"}, {}, 20, true, 4},
        {23, "StoryTODO22", {"BUTTON_SCREEN_ACTION_ROUTE_SYSTEM_Sirius"}, {}, 25, false, 1},
        {26, "StoryTODO25", {"BUTTON_ACTION_WARP_END_SYSTEM_Sirius"}, {}, 30, true, 2},
        {32, "StoryTODO31", {"BUTTON_SCREEN_ACTION_REPAIR_ALL", "BUTTON_SCREEN_ACTION_REFUEL"}, {}, 20, false, 1},
        {35, "StoryTODO33", {"BUTTON_ACTION_DIALOG_COMPLETE"}, {}, 240, true, 1},
        {36, "StoryTODO34", {"BUTTON_CLICK_ACCEPT_STORY_MISSION"}, {}, 2400, true, 3},
        {43, "StoryTODO41", {"BUTTON_ACTION_WARP_END_SYSTEM_LHS 2447"}, {}, 1200, false, 4},
        {45, "StoryTODO43", {"BUTTON_ACTION_SHIP_DESTROYED_<MercenaryName>"}, {}, 500, false, 2},
        {51, "StoryTODO49", {"BUTTON_ACTION_SCAN_PLANET_Tetra"}, {}, 340, false, 1},
        {54, "StoryTODO52", {"BUTTON_ACTION_WARP_END"}, {}, 1200, false, 5},
        {55, "StoryTODO53", {"BUTTON_ACTION_SHIP_DESTROYED_<DragTraderName>"}, {}, 12000, false, 3},
        {58, "StoryTODO56", {"BUTTON_ACTION_WARP_END_SYSTEM_Wolf 851"}, {}, 1200, true, 9},
        {61, "StoryTODO59", {"BUTTON_GET_STORY_REWARD"}, {}, 1200, false, 1},
        {64, "StoryTODO62", {"BUTTON_ACTION_SHIP_DESTROYED_<JackRennName>"}, {}, 820, false, 5},
        {68, "StoryTODO66", {"BUTTON_ACTION_WARP_END_SYSTEM_Black Sol"}, {}, 1200, true, 8},
        {69, "StoryTODO67", {"BUTTON_ACTION_SHIP_DESTROYED_<EvilRoboUnknowName>"}, {}, 5240, false, 7},
        {71, "StoryTODO69", {"BUTTON_ACTION_WARP_BEGIN"}, {}, 1200, true, 2},
    };
    for (const Row& r : rows) {
        const StoryPart& s = at(r.n);
        EXPECT_EQ(s.ToDO, std::string("<") + r.todo + ">") << r.n;
        EXPECT_EQ(s.buttons_task, r.awaited) << r.n;
        EXPECT_EQ(s.buttons_task_hold, r.held) << r.n;
        EXPECT_EQ(s.repeatTextTimeSec, r.repeat) << r.n;
        EXPECT_EQ(s.canSave, r.canSave) << r.n;
        EXPECT_EQ(s.dialogText.size(), r.lines) << r.n;
    }
    int saving = 0;
    for (const auto& s : *steps) saving += s->canSave ? 1 : 0;
    EXPECT_EQ(saving, 35);
}

TEST_F(MainStoryTest, TheOpeningQuestionAndTheStepsItNames) {
    EXPECT_EQ(at(1).dialogText[1]->options, "1=<TutorialText2.1>;34=<TutorialText2.2>;");
    for (int n = 1; n <= 71; ++n) {
        const int expected = n == 2 ? 1 : n == 35 ? 34 : 0;
        EXPECT_EQ(at(n).questID, expected) << n;
        for (const auto& l : at(n).dialogText) EXPECT_EQ(l->questID, 0) << n;
    }
}

TEST_F(MainStoryTest, RepeatListsAndShowTimes) {
    // Steps 1, 34 and 35 repeat an empty list, 36 on none at all.
    for (int n : {1, 34, 35}) {
        ASSERT_TRUE(at(n).dialogTextRepeat) << n;
        EXPECT_TRUE(at(n).dialogTextRepeat->empty()) << n;
    }
    for (int n = 36; n <= 71; ++n) EXPECT_FALSE(at(n).dialogTextRepeat) << n;
    // The repeat holds the step's own line objects: the last, or the ones named.
    EXPECT_EQ(at(15).dialogTextRepeat->front(), at(15).dialogText[5]);
    EXPECT_EQ(*at(19).dialogTextRepeat, (std::vector<std::shared_ptr<DialogText>>{at(19).dialogText[2], at(19).dialogText[3]}));
    EXPECT_EQ(at(31).dialogTextRepeat->front(), at(31).dialogText[0]);
    EXPECT_EQ(at(28).dialogTextRepeat->front()->text, "<TutorialText61>");
    // Ten lines differ from the usual two seconds.
    std::vector<std::string> other;
    for (int n = 1; n <= 71; ++n)
        for (size_t i = 0; i < at(n).dialogText.size(); ++i)
            if (at(n).dialogText[i]->showTimeSec != 2)
                other.push_back(std::to_string(n) + ":" + std::to_string(i + 1) + "=" +
                                std::to_string(at(n).dialogText[i]->showTimeSec));
    EXPECT_EQ(other, (std::vector<std::string>{"35:1=20", "49:2=0", "64:2=0", "64:4=0", "69:1=0", "69:2=0", "69:3=0",
                                               "69:4=0", "69:5=0", "69:6=0", "69:7=0"}));
}

TEST_F(MainStoryTest, StoryMissionCards) {
    const MissionCard& hunt = *at(20).task_on_station;
    EXPECT_EQ(at(21).task_on_station.get(), &hunt);  // one card for the offer and its acceptance
    EXPECT_TRUE(hunt.Story);
    EXPECT_EQ(hunt.Type, &MissionType::PirateHunt);
    EXPECT_EQ(hunt.TargetShipType, ShipType::ION);
    EXPECT_FALSE(hunt.TargetShipName.empty());
    EXPECT_EQ(hunt.Reward, 100000);
    EXPECT_EQ(hunt.Reputation, 4);
    EXPECT_DOUBLE_EQ(hunt.Distance, 5);  // the plane only: Sirius lies at z 9
    EXPECT_TRUE(hunt.HomeStation.empty());
    struct Row {
        int n;
        const MissionType* type;
        int32_t reward;
        double reputation;
        const char* system;
        const char* home;
        double distance;
        const GoodsType* goods;
        int32_t count;
    };
    const Row rows[] = {
        {36, &MissionType::Courier, 30000, 3, "Eta Serpentis", "Meridian City", 5, nullptr, 0},
        {38, &MissionType::Mining, 360000, 4, "Ross 720", "Meridian City", 0, GoodsType::Diamonds, 1},
        {40, &MissionType::TransferGoods, 700000, 2, "Alpha Centauri", "Meridian City", 5, GoodsType::Narcotics, 2},
        {60, &MissionType::FindGoods, 0, 0, "Wolf 851", "New Horizon", 0, GoodsType::Coltan, 1},
    };
    for (const Row& r : rows) {
        const MissionCard& c = *at(r.n).task_on_station;
        EXPECT_TRUE(c.Story) << r.n;
        EXPECT_EQ(c.Type, r.type) << r.n;
        EXPECT_EQ(c.Reward, r.reward) << r.n;
        EXPECT_EQ(c.Reputation, r.reputation) << r.n;
        ASSERT_TRUE(c.TargetSystem) << r.n;
        EXPECT_EQ(c.TargetSystem->Name, r.system) << r.n;
        EXPECT_EQ(c.HomeStation, r.home) << r.n;
        EXPECT_DOUBLE_EQ(c.Distance, r.distance) << r.n;
        if (r.goods) {
            EXPECT_EQ(c.TargetGoods, r.goods) << r.n;
        }
        EXPECT_EQ(c.TargetGoodsCount, r.count) << r.n;
    }
    EXPECT_FALSE(at(40).task_on_station->TargetStation);  // "Dorvane Hub" is not in this small table
    EXPECT_EQ(at(60).task_on_station->TargetStation->Name, "New Horizon");
}

TEST_F(MainStoryTest, ModuleOffersAreTheCataloguesOwnEntries) {
    for (int n : {15, 16, 17}) EXPECT_EQ(at(n).module_on_station, (std::vector<const BaseModule*>{Shields::SecondD})) << n;
    EXPECT_EQ(at(38).module_on_station, (std::vector<const BaseModule*>{MiningWeapon::FirstD}));
    EXPECT_EQ(at(60).module_on_station.size(), 3u);
    EXPECT_EQ(at(61).module_on_station, at(60).module_on_station);
    int offering = 0;
    for (const auto& s : *steps) offering += s->module_on_station.empty() ? 0 : 1;
    EXPECT_EQ(offering, 6);
}

TEST_F(MainStoryTest, StoryShipsAndTheirCommands) {
    struct Row {
        int n;
        const char* name;
        const ShipType* type;
        const ShipLevel* level;
        const NPCType* behaviour;
        double distance;
    };
    const Row rows[] = {
        {44, "<InformantName>", ShipType::ATOM, &ShipLevel::Level1, &NPCType::Ally, 568},
        {45, "<MercenaryName>", ShipType::VERTEX, &ShipLevel::Level2, &NPCType::Enemy, 0},
        {49, "<HenryVoskName>", ShipType::WASP, &ShipLevel::Level3, &NPCType::Enemy, 0},
        {51, "<SystemSecurityName>", ShipType::VERTEX, &ShipLevel::Level3, &NPCType::Enemy, 0},
        {55, "<DragTraderName>", ShipType::FALCON, &ShipLevel::Level3, &NPCType::Enemy, 0},
        {64, "<JackRennName>", ShipType::KLA8M, &ShipLevel::Level4, &NPCType::Enemy, 0},
        {69, "<EvilRoboUnknowName>", ShipType::CARDINAL, &ShipLevel::Level5, &NPCType::Enemy, 0},
    };
    int spawning = 0;
    for (const auto& s : *steps) spawning += s->shipSpawn.empty() ? 0 : 1;
    EXPECT_EQ(spawning, 7);
    for (const Row& r : rows) {
        ASSERT_EQ(at(r.n).shipSpawn.size(), 1u) << r.n;
        const ShipSpawn& s = *at(r.n).shipSpawn[0];
        EXPECT_EQ(s.Name, r.name) << r.n;
        EXPECT_EQ(s.shipModel, r.type) << r.n;
        EXPECT_EQ(s.shipLevel, r.level) << r.n;
        EXPECT_EQ(s.shipBehaivor, r.behaviour) << r.n;
        EXPECT_EQ(s.distanceFromPlayer, r.distance) << r.n;
        EXPECT_FALSE(s.autoLVL) << r.n;
        const ShipControl& last = *at(r.n).shipControl.back();
        EXPECT_EQ(last.ShipName, r.name) << r.n;
        EXPECT_EQ(last.SetTarget, "player") << r.n;
        EXPECT_EQ(last.Attack, r.behaviour == &NPCType::Enemy) << r.n;
    }
    // Step 45 first takes the informant away.
    ASSERT_EQ(at(45).shipControl.size(), 2u);
    EXPECT_EQ(at(45).shipControl[0]->ShipName, "<InformantName>");
    EXPECT_TRUE(at(45).shipControl[0]->Destroy);
    EXPECT_FALSE(at(45).shipControl[0]->shipBehavior);
}

TEST_F(MainStoryTest, MissingSiriusOrSolLeavesNoTable) {
    for (const char* kept : {"Sol", "Sirius"}) {
        DBs::reset();
        DBs::STARS({star(kept, 0, 0, 0)});
        EXPECT_FALSE(MainStory::Build(2, 800)) << kept;
    }
}

TEST_F(MainStoryTest, EveryTextTheTableReadsIsInTheEnglishFile) {
    std::ifstream in(std::string(ORVANDEL_SOURCE_DIR) + "/assets/lang/lang_en.json");
    ASSERT_TRUE(in);
    const nlohmann::json file = nlohmann::json::parse(in);
    std::set<std::string> names;
    for (const auto& e : file) names.insert(e.at("Name").get<std::string>());
    const auto keys = MainStory::TextKeys();
    EXPECT_GE(keys.size(), 280u);
    for (const std::string& k : keys) EXPECT_TRUE(names.count(k)) << k;
}

} // namespace
