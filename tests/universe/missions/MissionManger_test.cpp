// The mission-task runner without a live world: tasks made on arrival, due
// tasks carried out or postponed, and accepted cards completed or spoiled by
// what happens to their targets.
#include <gtest/gtest.h>

#include <any>

#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "data/ShipLevel.h"
#include "system/Events.h"
#include "system/Missions/DialogText.h"
#include "system/Missions/MissionCard.h"
#include "system/Missions/MissionTask.h"
#include "system/Missions/MissionTaskType.h"
#include "system/Missions/MissionType.h"
#include "system/Missions/ReputationLevel.h"
#include "system/missions/MissionFixture.h"
#include "data/ButtonNames.h"
#include "data/CharacterType.h"
#include "universe/Managers/MissionManger.h"
#include "universe/Managers/ShipsManager.h"

namespace {

class MissionMangerTest : public missiontest::MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        ShipsManager::player_ship = nullptr;
        Save::current->_progress->timeSpentInGame = 100;
        hooks.unseeded = [] { return 0.1; };
        hooks.raiseSystemEvent = [this](const MissionManger::SystemEventOrder& e) { events.push_back(e); };
        auto& bus = engine::Bus::get();
        for (const char* n : {Events::SHOW_DIALOG, Events::SHOW_MESSAGE, Events::BUTTON_END_TOUCH, Events::SPAWN_PIRATE})
            bus.addEventListener(n, this, [this, n](engine::Event& e) {
                heard.push_back(n);
                if (const auto* s = std::any_cast<std::string>(&e.data())) notices.push_back(*s);
            });
    }
    void TearDown() override {
        engine::Bus::get().removeListenersOf(this);
        hooks = MissionManger::Hooks{};
        MissionFixture::TearDown();
    }
    std::shared_ptr<MissionCard> accept(const MissionType& type, const std::string& system,
                                        const ReputationLevel& level = ReputationLevel::LowLevel,
                                        const std::string& target = "Cmdr Target") {
        auto c = std::make_shared<MissionCard>();
        c->Type = &type;
        c->TargetSystem = DBs::GetSystem(system);
        c->Level = &level;
        c->TargetShipName = target;
        c->TargetShipType = ShipType::HAWK;
        c->TimeStart = 100;
        Save::current->_progress->missions.push_back(c);
        return c;
    }
    MissionManger::Hooks hooks;   // the table the runners made here read
    std::vector<MissionManger::SystemEventOrder> events;
    std::vector<std::string> heard, notices;
};

TEST_F(MissionMangerTest, ArrivalMakesTasksOnlyForOpenMissionsOfThatSystem) {
    MissionManger m(&hooks);
    accept(MissionType::PirateHunt, "Near");
    accept(MissionType::PirateHunt, "Mid");
    accept(MissionType::ContractMurder, "Near")->Complete = true;
    auto late = accept(MissionType::Intimidate, "Near");
    late->TimeStart = -100000;  // ran out of time
    auto caravan = accept(MissionType::CaravanHunt, "Near", ReputationLevel::MediumLevel);
    caravan->TargetShipName.clear();  // its caravan was destroyed
    accept(MissionType::Courier, "Near");
    m.CheckSystemChange("Near");
    ASSERT_EQ(m.activeTasks.size(), 1u);
    EXPECT_EQ(m.activeTasks[0]->TaskType, &MissionTaskType::SpawnPirate);
    EXPECT_EQ(m.activeTasks[0]->shipName, "Cmdr Target");
}

TEST_F(MissionMangerTest, WaitingTasksGoOnWithThePlayerAndAreNeverDoubled) {
    // A task not yet due stays when the player jumps on; coming back while it
    // waits queues no second one, yet takes the same seeded draws as the first
    // arrival did (the stream of everything after it stays as it was).
    struct Case {
        const MissionType* type;
        uint32_t draws;  // seeded draws of one arrival
    };
    for (const Case& c : {Case{&MissionType::PirateHunt, 2}, Case{&MissionType::ContractMurder, 1},
                          Case{&MissionType::Intimidate, 1}, Case{&MissionType::CaravanHunt, 1},
                          Case{&MissionType::RescueMission, 0}, Case{&MissionType::BugHunt, 0}}) {
        SCOPED_TRACE(c.type->_typeName);
        Save::current->_progress->missions.clear();
        MissionManger m(&hooks);
        accept(*c.type, "Near");
        Rndm::seed(5);
        Rndm::reset();
        m.CheckSystemChange("Near");
        ASSERT_EQ(m.activeTasks.size(), 1u);
        EXPECT_EQ(Rndm::pointer(), c.draws);
        const auto first = m.activeTasks[0];
        m.CheckSystemChange("Mid");
        ASSERT_EQ(m.activeTasks.size(), 1u);
        EXPECT_EQ(m.activeTasks[0], first);
        m.CheckSystemChange("Near");
        ASSERT_EQ(m.activeTasks.size(), 1u);
        EXPECT_EQ(m.activeTasks[0], first);
        EXPECT_EQ(Rndm::pointer(), 2 * c.draws);
    }
}

TEST_F(MissionMangerTest, ATouristThanksThePlayerAfterTheNextJump) {
    MissionManger m(&hooks);
    auto card = accept(MissionType::Tourist, "Far");
    m.CheckSystemChange("Far");
    EXPECT_TRUE(card->Complete);
    Save::current->_progress->timeSpentInGame = 105;
    m.CheckSystemChange("Mid");  // jumped on before the tourist spoke
    ASSERT_EQ(m.activeTasks.size(), 1u);
    Save::current->_progress->timeSpentInGame = 110.5;
    m.Update(0.016);
    EXPECT_TRUE(m.activeTasks.empty());
    EXPECT_EQ(heard.back(), Events::SHOW_DIALOG);
}

TEST_F(MissionMangerTest, EachCardHasItsOwnTaskAndADoneTaskComesAgain) {
    MissionManger m(&hooks);
    // Two cards after the same target: one task each, by card, not by name.
    accept(MissionType::ContractMurder, "Near", ReputationLevel::LowLevel, "Twin");
    accept(MissionType::ContractMurder, "Near", ReputationLevel::LowLevel, "Twin");
    m.CheckSystemChange("Near");
    EXPECT_EQ(m.activeTasks.size(), 2u);
    accept(MissionType::ContractMurder, "Near", ReputationLevel::LowLevel, "Twin");
    m.CheckSystemChange("Near");
    EXPECT_EQ(m.activeTasks.size(), 3u);  // only the new card's task is added
    // Carried out (the contract events raised), the tasks go; the missions
    // are still open, so the next arrival makes their tasks again.
    Save::current->_progress->timeSpentInGame = 101;
    m.Update(0.016);
    EXPECT_TRUE(m.activeTasks.empty());
    EXPECT_EQ(events.size(), 3u);
    m.CheckSystemChange("Near");
    EXPECT_EQ(m.activeTasks.size(), 3u);
}

TEST_F(MissionMangerTest, TouristsArriveAtOnceAndTalkTenSecondsLater) {
    MissionManger m(&hooks);
    auto card = accept(MissionType::Tourist, "Far");
    m.CheckSystemChange("Far");
    EXPECT_TRUE(card->Complete);
    ASSERT_EQ(m.activeTasks.size(), 1u);
    EXPECT_EQ(m.activeTasks[0]->TaskType, &MissionTaskType::ShowDialog);
    EXPECT_EQ(m.activeTasks[0]->dialogText[0]->character, &CharacterType::Tourist3);  // r = 0.1
    EXPECT_EQ(heard, (std::vector<std::string>{Events::SHOW_MESSAGE}));
    Save::current->_progress->timeSpentInGame = 110;
    m.Update(0.016);
    EXPECT_EQ(m.activeTasks.size(), 1u);  // exactly 10 s: not yet
    Save::current->_progress->timeSpentInGame = 110.5;
    m.Update(0.016);
    EXPECT_TRUE(m.activeTasks.empty());
    EXPECT_EQ(heard.back(), Events::SHOW_DIALOG);
}

TEST_F(MissionMangerTest, HostileLevelsAndEscortsFollowTheTable) {
    MissionManger m(&hooks);
    for (int i = 0; i < 12; ++i) accept(MissionType::PirateHunt, "Near", ReputationLevel::VeryHighLevel, "P");
    for (int i = 0; i < 6; ++i) accept(MissionType::Intimidate, "Near", ReputationLevel::HighLevel, "I");
    for (int i = 0; i < 4; ++i) accept(MissionType::CaravanHunt, "Near", ReputationLevel::MediumLevel, "C");
    Rndm::seed(3);
    m.CheckSystemChange("Near");
    ASSERT_EQ(m.activeTasks.size(), 22u);
    for (const auto& t : m.activeTasks) {
        if (t->shipName == "P")
            EXPECT_TRUE((t->shipLevel == &ShipLevel::Level5 && t->supportShips == 1) ||
                        (t->shipLevel == &ShipLevel::Level3 && t->supportShips == 2));
        if (t->shipName == "I") EXPECT_EQ(t->supportShips, 2);
        if (t->shipName == "C") {
            EXPECT_EQ(t->supportShips, 2);
            EXPECT_EQ(t->delaySec, 10);
            EXPECT_TRUE(t->isCaravan);
            EXPECT_FALSE(t->setAsEvent);
        }
    }
}

TEST_F(MissionMangerTest, AHuntedPirateLiesInAmbushOrComesAtOnceAsAnEvent) {
    // Per hunt one seeded coin: an ambush 10 to 21 s after the arrival (from an
    // unseeded draw), or a pirate due after 1 s that may come as a star-system
    // event. Two seeded draws per hunt (its level and the coin), no more.
    struct Case {
        double r;
        int32_t ambush;
    };
    for (const Case& c : {Case{0.0, 10}, Case{0.1, 11}, Case{0.99, 21}}) {
        Save::current->_progress->missions.clear();
        hooks.unseeded = [&c] { return c.r; };
        MissionManger m(&hooks);
        for (int i = 0; i < 16; ++i) accept(MissionType::PirateHunt, "Near");
        Rndm::seed(11);
        Rndm::reset();
        m.CheckSystemChange("Near");
        EXPECT_EQ(Rndm::pointer(), 32u) << c.r;
        ASSERT_EQ(m.activeTasks.size(), 16u);
        int ambushes = 0, events = 0;
        for (const auto& t : m.activeTasks) {
            if (!t->setAsEvent && t->delaySec == c.ambush) ++ambushes;
            if (t->setAsEvent && t->delaySec == 1) ++events;
        }
        EXPECT_EQ(ambushes + events, 16) << c.r;
        EXPECT_GT(ambushes, 0) << c.r;
        EXPECT_GT(events, 0) << c.r;
    }
}

TEST_F(MissionMangerTest, DueTasksRaiseEventsOrWaitForTheShip) {
    MissionManger m(&hooks);
    accept(MissionType::ContractMurder, "Near", ReputationLevel::LowLevel, "Victim");
    accept(MissionType::PirateHunt, "Near", ReputationLevel::LowLevel, "Pirate");
    m.CheckSystemChange("Near");
    Save::current->_progress->timeSpentInGame = 130;  // every task is due
    m.Update(0.016);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, "NPCKillContract");
    EXPECT_EQ(events[0].nameNPC, "Victim");
    EXPECT_EQ(events[0].dangerousLevel, 1);
    // The pirate needs the player's ship (story below step 35): postponed by 10 s.
    ASSERT_EQ(m.activeTasks.size(), 1u);
    const double before = m.activeTasks[0]->startTime;
    m.Update(0.016);
    EXPECT_EQ(m.activeTasks[0]->startTime, before + 10);
    EXPECT_TRUE(std::find(heard.begin(), heard.end(), Events::SPAWN_PIRATE) == heard.end());
    // From story step 35 a pirate asked to come as an event comes as one.
    m.activeTasks[0]->setAsEvent = true;
    Universe::mainStoryID = 35;
    Save::current->_progress->timeSpentInGame = 1000;
    m.Update(0.016);
    EXPECT_TRUE(m.activeTasks.empty());
    EXPECT_EQ(events.back().type, "PirateMission");
    EXPECT_EQ(events.back().namePirate, "Pirate");
}

TEST_F(MissionMangerTest, DestroyedTargetsCompleteOrSpoilTheirCards) {
    MissionManger m(&hooks);
    auto hunt = accept(MissionType::PirateHunt, "Near", ReputationLevel::LowLevel, "Same");
    auto second = accept(MissionType::PirateHunt, "Mid", ReputationLevel::LowLevel, "Same");
    auto rescue = accept(MissionType::RescueMission, "Near", ReputationLevel::LowLevel, "Lost");
    auto caravan = accept(MissionType::CaravanHunt, "Near", ReputationLevel::MediumLevel, "Lead");
    m.CheckShipDestroyed(ShipType::HAWK->_typeName, "Same");
    EXPECT_TRUE(hunt->Complete);
    EXPECT_FALSE(second->Complete);  // only the first in list order
    EXPECT_EQ(notices.back(), ButtonNames::BUTTON_ACTION_MISSION_HUNT_COMPLETE);
    m.CheckShipDestroyed(ShipType::HAWK->_typeName, "Lost");
    EXPECT_TRUE(rescue->Failed());
    m.CheckShipDestroyed(ShipType::HAWK->_typeName, "Lead");
    EXPECT_EQ(caravan->TargetShipName, "");
    m.CheckShipDestroyed(ShipType::ION->_typeName, "Same");  // another hull: nothing
    EXPECT_FALSE(second->Complete);
    // A hunt that ran out of time stays failed when its target dies later.
    second->TimeStart = -100000;
    m.CheckShipDestroyed(ShipType::HAWK->_typeName, "Same");
    EXPECT_FALSE(second->Complete);
    EXPECT_TRUE(second->Failed());
}

TEST_F(MissionMangerTest, RescuesIntimidationsAndBugHuntsComplete) {
    MissionManger m(&hooks);
    auto rescue = accept(MissionType::RescueMission, "Near", ReputationLevel::LowLevel, "Lost");
    auto fear = accept(MissionType::Intimidate, "Near", ReputationLevel::LowLevel, "Coward");
    auto bugs = accept(MissionType::BugHunt, "Far");
    engine::Bus::get().dispatchEventWith(Events::NPC_RECUE_COMPLETE, true, std::string("Lost"));
    engine::Bus::get().dispatchEventWith(Events::EVENT_NPC_INTIMIDATED_SUCCESS, true, std::string("Coward"));
    engine::Bus::get().dispatchEventWith(Events::EVENT_BUGS_KILLED, true, std::string("Far"));
    EXPECT_TRUE(rescue->Complete && fear->Complete && bugs->Complete);
    EXPECT_EQ(notices, (std::vector<std::string>{ButtonNames::BUTTON_ACTION_MISSION_RESCUE_COMPLETE,
                                                  ButtonNames::BUTTON_ACTION_MISSION_RESCUE_COMPLETE,
                                                  ButtonNames::BUTTON_ACTION_MISSION_BUGHUNT_COMPLETE}));
    // Names that match nothing change nothing and say nothing.
    heard.clear();
    engine::Bus::get().dispatchEventWith(Events::NPC_RECUE_COMPLETE, true, std::string("Nobody"));
    EXPECT_TRUE(heard.empty());
    m.Destroy();
    EXPECT_TRUE(m.activeTasks.empty());
}

} // namespace
