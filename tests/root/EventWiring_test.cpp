/*
 * Checks that the hooks EventWiring fills are present and do their work. One fixture looks at the
 * wiring alone: it empties the shared world hooks, links them, then calls one and catches the
 * event that comes out on the bus. The other builds a small world of two stars and two arena
 * levels, sends events over the bus and reads them back through the map links. The hook table and
 * the bus outlive a single test, so both fixtures empty hooks again on the way out.
 */
#include "root/EventWiring.h"
#include "support/WorldStatics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/events/Bus.h"
#include "objects/GameObject.h"
#include "data/ShipLevel.h"
#include "objects/Ships/ShipServices.h"
#include "objects/ui/EventPoint.h"
#include "objects/ui/MapLinks.h"
#include "root/Game.h"
#include "base/lang.h"
#include "system/Arena/ArenaBot.h"
#include "system/Arena/ArenaLevel.h"
#include "system/Events.h"
#include "system/Save/ExtraData.h"
#include "system/SystemEvents/StarSystemEvent.h"
#include "system/SystemEvents/StarSystemEventType.h"
#include "data/CharacterType.h"
#include "universe/Managers/EventManager.h"
#include "universe/Managers/MissionManger.h"
#include "universe/Managers/OwnStationManger.h"
#include "universe/Universe.h"
#include "universe/arrival/ArrivalEnv.h"

namespace {

class EventWiringTest : public ::testing::Test {
protected:
    // Emptied beforehand too: a hook left filled by an earlier test would let the presence checks
    // pass without any linking.
    void SetUp() override { clear(); }
    void TearDown() override {
        clear();
        // The assault test's listener writes to a local of that test by reference, so it must be
        // off the bus before anything else dispatches the same event.
        engine::Bus::get().removeListenersOf(this);
    }
    static void clear() {
        testsupport::worldHooks().eventsSystemChange = nullptr;
        testsupport::worldHooks().events.showReward = nullptr;
        testsupport::worldHooks().ownStation.createPirateAttack = nullptr;
        lang::reset();
    }
};

} // namespace

TEST_F(EventWiringTest, EveryEventHookIsFilled) {
    EventWiring::linkWorld(testsupport::worldHooks());
    MapLinks links;
    EventWiring::linkMaps(links);
    EXPECT_TRUE(testsupport::worldHooks().eventsSystemChange);
    EXPECT_TRUE(testsupport::worldHooks().ownStation.createPirateAttack);
    EXPECT_TRUE(links.systemEvents);
    EXPECT_TRUE(links.nextArenaSystem);
    EXPECT_TRUE(testsupport::worldHooks().events.showReward);
}

// The hook has to dispatch before it returns, since the result is read straight after the call
// with no frame stepped. Copying the shared pointer out of the event data keeps the sent event
// alive once the dispatch is over.
TEST_F(EventWiringTest, TheStationAssaultBecomesAnEventAtTheStation) {
    EventWiring::linkWorld(testsupport::worldHooks());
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
    testsupport::worldHooks().ownStation.createPirateAttack(a);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->type, &StarSystemEventType::PirateStationAttack);
    EXPECT_EQ(sent->namePirate, "Skarn");
    EXPECT_EQ(sent->shipPirateSupport, 2);
    EXPECT_EQ(sent->x, 1200);
    EXPECT_EQ(sent->y, -40);
}

namespace {

// A headless world with the game's own event wiring: the star-system map and
// the galaxy map read the events and the arena ladder through it.
class LiveEvents : public arrival::World {
protected:
    void SetUp() override {
        World::SetUp();
        EventWiring::linkWorld(testsupport::worldHooks());
        EventWiring::linkMaps(links);
        DBs::STARS({arrival::star("Home", 0, 0, 1025, 1591), arrival::star("Away", 9, 0, 1100, 1500)});
        // The save's arena level is the index into this list, and the system names match the two
        // stars above. With two entries, 2 is the first index past the end.
        ArenaLevel::Levels.resize(2);
        ArenaLevel::Levels[0].systemName = "Home";
        ArenaLevel::Levels[0].Bots = {ArenaBot(ShipType::ION, &ShipLevel::Level1, "", 0)};
        ArenaLevel::Levels[1].systemName = "Away";
        ArenaLevel::Levels[1].Bots = {ArenaBot(ShipType::ION, &ShipLevel::Level2, "", 0)};
    }
    void TearDown() override {
        testsupport::worldHooks().eventsSystemChange = nullptr;
        testsupport::worldHooks().ownStation.createPirateAttack = nullptr;
        testsupport::worldHooks().missions.raiseSystemEvent = nullptr;
        World::TearDown();
    }
    // The caller gets the same object that went over the bus, so it can alter the event afterwards
    // and find its map entry by the marker.
    static std::shared_ptr<StarSystemEvent> sendEvent(const StarSystemEventType& type, int32_t x, int32_t y) {
        auto ev = std::make_shared<StarSystemEvent>();
        ev->type = &type;
        ev->dangerousLevel = 4;
        ev->x = x;
        ev->y = y;
        engine::Bus::get().dispatchEventWith(Events::CREATE_SYSTEM_EVENT, true, ev);
        return ev;
    }
    // The maps' links as the game fills them.
    MapLinks links;
    // The map's entry of an event: by its marker, or the first of a kind.
    static const MapLinks::SystemEvent* find(const std::vector<MapLinks::SystemEvent>& list,
                                             const std::shared_ptr<StarSystemEvent>& ev) {
        // The null check comes first because an entry without a marker would otherwise equal an
        // event that has none either. The pointer returned leads into the list, so the list must
        // outlive it.
        for (const auto& e : list)
            if (e.point && e.point == ev->point) return &e;
        return nullptr;
    }
    static const MapLinks::SystemEvent* find(const std::vector<MapLinks::SystemEvent>& list, const std::string& type) {
        for (const auto& e : list)
            if (e.type == type) return &e;
        return nullptr;
    }
};

} // namespace

TEST_F(LiveEvents, TheSystemMapSeesTheEventsAtTheirMarkers) {
    makePlayer();
    warp(arrival::point("Away", 1100, 1500), arrival::point("Home", 1025, 1591));
    // With a scale of 2, an event sent at 900, -300 is expected on the map at 450, -150, and one
    // at y 640 at 320.
    screen::systemScale = 2;
    auto contract = sendEvent(StarSystemEventType::NPCKillContract, 900, -300);
    auto wreck = sendEvent(StarSystemEventType::Shipwreck, -2000, 640);
    // Set after sending but before the links are read, as the list is taken with the flag as it
    // stands at that moment.
    wreck->ended = true;
    const auto seen = links.systemEvents();
    ASSERT_EQ(seen.size(), EventManager::events->size());

    const auto* c = find(seen, contract);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->type, "NPCKillContrcat");
    EXPECT_EQ(c->X, 450);   // system units: the scaled position over the scale
    EXPECT_EQ(c->Y, -150);
    EXPECT_EQ(c->dangerousLevel, 4);
    EXPECT_FALSE(c->ended);
    const auto* w = find(seen, wreck);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->type, "Shipwreck");
    EXPECT_EQ(w->Y, 320);
    EXPECT_TRUE(w->ended);   // the map itself leaves ended events out

    // The arena level of the save is fought here: its event is on the map too.
    const auto* arena = find(seen, "Arena");
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->dangerousLevel, 5);

    // Autopilots approach the marker as they approach a station or a gate.
    EXPECT_TRUE(shipServices->isEventPoint(c->point.get()));
    EXPECT_FALSE(shipServices->isEventPoint(ShipsManager::player_ship.get()));
}

TEST_F(LiveEvents, TheGalaxyMapNamesTheSystemOfTheNextArenaBattle) {
    const struct {
        uint32_t level;
        const char* system;
    } cases[] = {{0, "Home"}, {1, "Away"}, {2, ""}, {255, ""}};
    // Linked once in the set-up, the link must read the save's level at each call; levels 2 and
    // 255 lie past the two entries and give an empty name.
    for (const auto& c : cases) {
        Save::current->_extra->arenaLVL = c.level;
        EXPECT_EQ(links.nextArenaSystem(), c.system) << "level " << c.level;
    }
    // Comes last because the loop above writes through the current save; with none at all the link
    // must still answer with an empty name.
    Save::current.reset();
    EXPECT_EQ(links.nextArenaSystem(), "");
}
