#include "root/EventWiring.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/events/Bus.h"
#include "objects/GameObject.h"
#include "objects/ui/EventPoint.h"
#include "root/Game.h"
#include "base/lang.h"
#include "system/Events.h"
#include "system/SystemEvents/StarSystemEvent.h"
#include "system/SystemEvents/StarSystemEventType.h"
#include "ui/CharacterType.h"
#include "ui/elements/SystemObjectPanel.h"
#include "universe/Managers/OwnStationManger.h"
#include "universe/Universe.h"

namespace {

class EventWiringTest : public ::testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override {
        clear();
        engine::Bus::get().removeListenersOf(this);
    }
    static void clear() {
        Game::onArenaLevels = nullptr;
        Universe::hooks.eventsSystemChange = nullptr;
        OwnStationManger::hooks.createPirateAttack = nullptr;
        SystemObjectPanel::eventMarkerLine = nullptr;
        lang::reset();
    }
};

} // namespace

TEST_F(EventWiringTest, EveryEventHookIsFilled) {
    EventWiring::install();
    EXPECT_TRUE(Game::onArenaLevels);
    EXPECT_TRUE(Universe::hooks.eventsSystemChange);
    EXPECT_TRUE(OwnStationManger::hooks.createPirateAttack);
    EXPECT_TRUE(SystemObjectPanel::eventMarkerLine);
}

TEST_F(EventWiringTest, TheStationAssaultBecomesAnEventAtTheStation) {
    EventWiring::install();
    std::shared_ptr<StarSystemEvent> sent;
    engine::Bus::get().addEventListener(Events::CREATE_SYSTEM_EVENT, this, [&](engine::Event& e) {
        sent = *e.dataAs<std::shared_ptr<StarSystemEvent>>();
    });
    OwnStationManger::PirateAttack a;
    a.Pirate_char = &CharacterType::Pirate3;
    a.namePirate = "Skarn";
    a.shipPirateSupport = 2;
    a.x = 1200;
    a.y = -40;
    OwnStationManger::hooks.createPirateAttack(a);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->type, &StarSystemEventType::PirateStationAttack);
    EXPECT_EQ(sent->namePirate, "Skarn");
    EXPECT_EQ(sent->shipPirateSupport, 2);
    EXPECT_EQ(sent->x, 1200);
    EXPECT_EQ(sent->y, -40);
}

TEST_F(EventWiringTest, MarkerLinesNameTheKindAndDanger) {
    EventWiring::install();
    lang::dic = {{"SystemObjectsEvent", "Signal"}, {"SystemObjectsEventLevel", "Danger"}, {"Arena_Event", "Arena"},
                 {"MissionTargetEvent", " [Target]"}};
    std::string line;
    EXPECT_TRUE(SystemObjectPanel::eventMarkerLine(EventPoint(0, 0, &StarSystemEventType::Shipwreck, 3), line));
    EXPECT_EQ(line, "Signal [Danger: 3]");
    EXPECT_TRUE(SystemObjectPanel::eventMarkerLine(EventPoint(0, 0, &StarSystemEventType::Arena, 5), line));
    EXPECT_EQ(line, "Signal [Arena]");
    EXPECT_TRUE(SystemObjectPanel::eventMarkerLine(EventPoint(0, 0, &StarSystemEventType::PirateMission, 3), line));
    EXPECT_EQ(line, "Signal [Target]");
    EXPECT_FALSE(SystemObjectPanel::eventMarkerLine(GameObject(0, 0), line));
}
