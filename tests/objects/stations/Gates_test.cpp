/*
 * Tests a warp gate: the picture it shows as its ready flag changes, the check that lets a ship
 * jump, the jump itself and the sparks. A shared fixture rebuilds the static world and places a
 * ship in a ready gate so that the jump check passes, and a test then changes the condition it is
 * about. Time moves only through Update, which drives the pixel transition, the wait after a jump
 * and the sparks. Jumps are watched on the event bus by listeners that write into a local vector,
 * so they have to be removed before that vector goes out of scope.
 */
#include <gtest/gtest.h>
#include "support/WorldStatics.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "base/GameAtlases.h"
#include "engine/display/Image.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/geom/Rectangle.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "system/ShipType.h"
#include "objects/Stations/Gates.h"
#include "base/PixelateFilter.h"
#include "render/Render.h"
#include "system/EventData/ROUTE_Data.h"
#include "system/Events.h"
#include "universe/Managers/ParticalsManager.h"
#include "universe/Managers/ShipsManager.h"
#include "assets/RoutePoint.h"
#include "universe/Universe.h"

namespace {

// Test tables are written in degrees, while setRotation works in radians.
double deg(double d) { return d * std::numbers::pi / 180; }

class GateFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Bus::reset();
        Universe::resetStatics();
        // This replaces the whole hook struct, so makeRender has to be set after it; the other way
        // round the hook would be lost.
        testsupport::worldHooks() = WorldHooks{};
        ShipsManager::reset();
        ShipType::Init();
        testsupport::worldHooks().makeRender = [] { return std::shared_ptr<Render>(); };
        world = std::make_unique<Universe>(testsupport::sharedWorldHooks());
        // The gate keeps a pointer to the fixture's hooks, so a test can fill or clear them after
        // the gate is built and the next jump sees the change.
        gate = std::make_shared<Gates>("Sol", &hooks);
        gate->SetState(true, true, "Alpha Centauri");
        // Half of this height is the jump reach, so 100 gives the limit of 50 that the distance
        // cases are built on.
        gate->thisHeight = 100;  // no atlas in tests: give the frame a size
        gate->thisWidth = 200;
        gate->setPosition(1000, 0);
        gate->setRotation(0);
        ship = std::make_shared<Ship>(ShipType::ION, false);
        // The ship has to be faster than 0.3 x SpeedMax. With 10 the limit is 3, and the speed of
        // 5 below passes.
        ship->info->SpeedMax = 10;
        ship->speed = 5;
        ship->setPosition(1000, 0);
        ship->setRotation(0);
    }
    void TearDown() override {
        // The static pointer shares ownership of the ship, so it is let go first, while the world
        // still exists.
        ShipsManager::player_ship.reset();
        world.reset();
        Universe::resetStatics();
        testsupport::worldHooks() = WorldHooks{};
        ShipsManager::reset();
        engine::Bus::reset();
    }

    // What the gate's jump asks, as its maker hands it.
    Gates::JumpHooks hooks;
    std::unique_ptr<Universe> world;
    // Declared after hooks and therefore destroyed before them, which keeps the gate's pointer to
    // them valid.
    std::shared_ptr<Gates> gate;
    std::shared_ptr<Ship> ship;
};

} // namespace

TEST_F(GateFixture, NewGateIsUnderConstructionAndStateChangesSwapTheImage) {
    // The two pictures of a gate, of different sizes.
    auto atlas = std::make_shared<engine::TextureAtlas>(engine::Texture::empty(512, 512));
    atlas->addRegion("WarpGatesBuild", engine::Rectangle(0, 0, 300, 150));
    atlas->addRegion("WarpGatesReady", engine::Rectangle(0, 200, 400, 180));
    // The atlas is static state that a gate takes its picture from, so the old value is kept here
    // and put back at the end for the tests that follow.
    const auto stationsBefore = GameAtlases::VECTOR_SPRITES_STATIONS;
    GameAtlases::VECTOR_SPRITES_STATIONS = atlas;
    Gates fresh("Sol");
    ASSERT_NE(fresh.image, nullptr);
    EXPECT_EQ(fresh.image->texture(), atlas->getTexture("WarpGatesBuild"));
    // Width and height are those of the region itself; the scale of 0.8 is not multiplied in.
    EXPECT_DOUBLE_EQ(fresh.thisWidth, 300);
    EXPECT_DOUBLE_EQ(fresh.thisHeight, 150);
    EXPECT_FALSE(fresh.currState);
    EXPECT_EQ(fresh.gatesID, -1);
    EXPECT_DOUBLE_EQ(fresh.scaleX(), 0.8);
    ASSERT_NE(fresh.image, nullptr);
    EXPECT_NE(dynamic_cast<PixelateFilter*>(fresh.image->filter().get()), nullptr);
    EXPECT_DOUBLE_EQ(fresh.filterTime, 2);
    // One of the two seconds has passed, and the pixel size is down to 3.
    fresh.Update(1);
    EXPECT_EQ(dynamic_cast<PixelateFilter*>(fresh.image->filter().get())->sizeX(), 3);
    // 1 + 1.5 runs past the two seconds, so this also covers a step that overshoots the end: the
    // filter must be gone, not left at some last size.
    fresh.Update(1.5);
    EXPECT_EQ(fresh.image->filter(), nullptr);
    // Same ready flag: only the far side and destination change, no transition.
    fresh.SetState(false, true, "Barnard");
    EXPECT_EQ(fresh.image->texture(), atlas->getTexture("WarpGatesBuild"));
    EXPECT_EQ(fresh.image->filter(), nullptr);
    EXPECT_TRUE(fresh.repairedSecondSide);
    EXPECT_EQ(fresh.destination, "Barnard");
    EXPECT_LE(fresh.filterTime, 0);
    // Ready: the finished gate's picture comes in through the pixel transition, in one image.
    fresh.SetState(true, true, "Barnard");
    EXPECT_EQ(fresh.image->texture(), atlas->getTexture("WarpGatesReady"));
    EXPECT_EQ(fresh.numChildren(), 1);
    EXPECT_DOUBLE_EQ(fresh.thisWidth, 400);
    EXPECT_DOUBLE_EQ(fresh.thisHeight, 180);
    EXPECT_NE(dynamic_cast<PixelateFilter*>(fresh.image->filter().get()), nullptr);
    EXPECT_DOUBLE_EQ(fresh.filterTime, 2);
    GameAtlases::VECTOR_SPRITES_STATIONS = stationsBefore;
}

// A jump needs a distance below half the height, a speed above 0.3 x SpeedMax and less than 10
// degrees between ship and gate. A value exactly on a limit fails.
TEST_F(GateFixture, JumpTestsAreStrictAndUseTheShortestAngle) {
    EXPECT_TRUE(gate->CanJump(*ship));
    struct Case {
        const char* what;
        double dx, speed, shipDeg, gateDeg;
        bool jumps;
    };
    // 355 against 3 degrees is 352 by plain subtraction but 8 the short way round, so it passes
    // the limit of 10.
    const Case cases[] = {
        {"inside", 49, 5, 0, 0, true},
        {"exactly half the height away", 50, 5, 0, 0, false},
        {"exactly 0.3 x SpeedMax", 0, 3, 0, 0, false},
        {"just faster", 0, 3.0001, 0, 0, true},
        {"exactly 10 degrees", 0, 5, 10, 0, false},
        {"355 against 3 degrees", 0, 5, 355, 3, true},
        {"backwards", 0, 5, 180, 0, false},
    };
    for (const Case& c : cases) {
        ship->setPosition(1000 + c.dx, 0);
        ship->speed = c.speed;
        ship->setRotation(deg(c.shipDeg));
        gate->setRotation(deg(c.gateDeg));
        EXPECT_EQ(gate->CanJump(*ship), c.jumps) << c.what;
    }
    // Back to values that pass, so a refusal below can only come from the far side or the
    // visibility.
    gate->setRotation(0);
    ship->setRotation(0);
    ship->setPosition(1000, 0);
    ship->speed = 5;
    gate->SetState(true, false, "Alpha Centauri");  // far side not repaired
    EXPECT_FALSE(gate->CanJump(*ship));
    gate->SetState(true, true, "Alpha Centauri");
    gate->setVisible(false);
    EXPECT_FALSE(gate->CanJump(*ship));
}

// Update is the entry here: it checks the ship, announces the jump, asks planRoute for the way and
// puts the ship at the gate that currentGate returns.
TEST_F(GateFixture, JumpAnnouncesLikeAWarpPlacesTheShipAndBlocksForFiveSeconds) {
    std::vector<std::string> events;
    auto& bus = engine::Bus::get();
    for (const char* n : {Events::SHOW_MESSAGE, Events::ROUTE_CHANGED, Events::WARPED, Events::WAPR_END,
                          Events::BUTTON_END_TOUCH}) {
        // An entry is the event type, followed by the text it carries or the number of route
        // points. An event with neither is logged as its bare type.
        bus.addEventListener(n, this, [&events](engine::Event& e) {
            std::string entry = e.type();
            if (auto* s = e.dataAs<std::string>()) entry += ":" + *s;
            if (auto* r = e.dataAs<ROUTE_Data>()) entry += ":" + std::to_string(r->route.size());
            events.push_back(entry);
        });
    }
    auto arrival = std::make_shared<Gates>("Alpha Centauri");
    arrival->setPosition(-300, 40);
    hooks.planRoute = [](const std::string& dest) {
        std::vector<std::shared_ptr<RoutePoint>> r;
        r.push_back(std::make_shared<RoutePoint>(0, 0, 0, 0, "Sol", nullptr, 0, nullptr, nullptr, 0));
        r.push_back(std::make_shared<RoutePoint>(1, 1, 0, 0, dest, nullptr, 1, nullptr, nullptr, 0));
        return r;
    };
    // Hands out a raw pointer, so the local arrival has to stay alive during the Update calls
    // below.
    hooks.currentGate = [&] { return arrival.get(); };
    // Update is given no ship, so the jump depends on the player's ship being set.
    ShipsManager::player_ship = ship;
    // Ship and gate turn together, which keeps the angle between them at 0 while making the
    // direction of the exit speed visible.
    ship->setRotation(deg(90));
    gate->setRotation(deg(90));
    gate->Update(0.016);
    // The ships manager hears the new route first and names its target on the button channel.
    EXPECT_EQ(events, (std::vector<std::string>{"SHOW_MESSAGE",
                                                "BUTTON_END_TOUCH:BUTTON_SCREEN_ACTION_ROUTE_SYSTEM_Alpha Centauri",
                                                "ROUTE_CHANGED:2", "WARPED", "WAPR_END",
                                                "BUTTON_END_TOUCH:BUTTON_ACTION_WARP_END",
                                                "BUTTON_END_TOUCH:BUTTON_ACTION_WARP_END_SYSTEM_Sol"}));
    EXPECT_DOUBLE_EQ(ship->x(), -300);
    EXPECT_DOUBLE_EQ(ship->y(), 40);
    EXPECT_NEAR(ship->speedX, 5, 1e-9);  // heading 90 degrees: forward is +x in the ship's frame
    EXPECT_NEAR(ship->speedY, 0, 1e-9);
    EXPECT_DOUBLE_EQ(gate->antiWarpDelay, 5);
    // Still inside the gate: no second jump for five seconds.
    events.clear();
    // The jump moved the ship to the arrival gate, so it has to be put back or distance alone
    // would prevent a second jump.
    ship->setPosition(1000, 0);
    // 49 x 0.1 is 4.9 of the 5 seconds, and the 0.2 that follows makes 5.1. Staying off exactly 5
    // keeps rounding in the sum from deciding the result.
    for (int i = 0; i < 49; ++i) gate->Update(0.1);
    EXPECT_TRUE(events.empty());
    gate->Update(0.2);
    EXPECT_FALSE(events.empty());
    // The listeners hold a reference to the local events vector and must not outlive it.
    bus.removeListenersOf(this);
}

TEST_F(GateFixture, NoSelectedPointOnTheMapStopsTheJumpAfterTheMessage) {
    std::vector<std::string> events;
    for (const char* n : {Events::SHOW_MESSAGE, Events::ROUTE_CHANGED, Events::WARPED})
        engine::Bus::get().addEventListener(n, this, [&events](engine::Event& e) { events.push_back(e.type()); });
    // An empty route means that no target is selected. Jump then returns false after its message
    // and leaves antiWarpDelay at 0, so a failed try starts no wait.
    hooks.planRoute = [](const std::string&) { return std::vector<std::shared_ptr<RoutePoint>>(); };
    EXPECT_FALSE(gate->Jump(*ship));
    EXPECT_EQ(events, (std::vector<std::string>{"SHOW_MESSAGE"}));
    EXPECT_DOUBLE_EQ(gate->antiWarpDelay, 0);
    // Without a galaxy map there is nowhere to go either.
    hooks = {};
    events.clear();
    EXPECT_FALSE(gate->Jump(*ship));
    EXPECT_EQ(events, (std::vector<std::string>{"SHOW_MESSAGE"}));
    engine::Bus::get().removeListenersOf(this);
}

TEST_F(GateFixture, OnlyAReadyGateSparks) {
    Gates building("Sol");
    building.Update(0.1);
    EXPECT_EQ(world->particalManager->getCount(), 0);
    gate->Update(0.05);
    EXPECT_EQ(world->particalManager->getCount(), 0);
    gate->Update(0.05);  // 0.1 gathered: one spark, at most one per frame
    EXPECT_EQ(world->particalManager->getCount(), 1);
    // A full second is worth ten sparks at 0.1 each, yet the count rises only from 1 to 2.
    gate->Update(1.0);
    EXPECT_EQ(world->particalManager->getCount(), 2);
}
