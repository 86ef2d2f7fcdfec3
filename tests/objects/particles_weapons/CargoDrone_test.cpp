/*
 * Flies a CargoDrone against FakeServices and checks what it asks of the game: cargo loaded,
 * leftovers dropped, materials credited, the controller charge and the messages on the event bus.
 * The fixture places a ship at the origin and a box 40 to its right, and the world's data is keyed
 * by their addresses. A test fills those entries, takes a drone from the pool with Get, steps it
 * with Update until killMe is set and then reads the recorded calls.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "FakeServices.h"
#include "engine/events/Bus.h"
#include "objects/Particles/CargoDrone.h"
#include "base/screen.h"
#include "system/Events.h"
#include "data/MessageInfo.h"

namespace {
constexpr double kDroneFrame = 1.0 / 60;

class CargoDroneTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_shared<FakeServices>();
        // These are globals, set anew before each test so that flown distances do not depend on
        // values another test left.
        screen::systemScale = 10;
        screen::calc_fps = 60;
        CargoDrone::cache.clear();
        ship = makeObject(0, 0);
        box = makeObject(40, 0);
        engine::Bus::get().addEventListener(Events::SHOW_MESSAGE, this, [this](engine::Event& e) {
            if (auto m = e.dataAs<std::shared_ptr<MessageInfo>>()) types.push_back((*m)->type);
        });
        engine::Bus::get().addEventListener(Events::BUTTON_END_TOUCH, this, [this](engine::Event& e) {
            if (auto a = e.dataAs<std::string>()) actions.push_back(*a);
        });
    }
    void TearDown() override {
        // Both listeners capture this, so they have to leave the bus before the fixture is
        // destroyed.
        engine::Bus::get().removeListenersOf(this);
    }
    // Runs the drone until it ends (at most two minutes of frames).
    void fly(CargoDrone& d) {
        for (int i = 0; i < 7200 && !d.killMe; ++i) d.Update(kDroneFrame);
    }

    std::shared_ptr<FakeServices> world;
    std::shared_ptr<GameObject> ship, box;
    std::vector<std::string> types, actions;
};

// The ship in these cases has 3 free places, and a returning drone takes one of them. Of 5 units,
// 2 are then loaded and 3 dropped; with the drone lost, 3 are loaded and 2 dropped.
struct DockCase {
    const char* name;
    int32_t boxCount;
    bool lost;
    int32_t loaded;       // into the hold
    int32_t droppedRest;  // new box at the dock, 0 for none
    int droneBack;
    const char* message;  // "" for none
};

TEST_F(CargoDroneTest, FetchesBoxReturnsAndUnloads) {
    const DockCase cases[] = {
        {"room for part of the load", 5, false, 2, 3, 1, ""},
        {"lost drone leaves no place free", 5, true, 3, 2, 0, "droneError"},
        {"an empty box still yields one unit", 0, false, 1, 0, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case a new world, ship and box, so the counters start at zero. The entries
        // below must come after it because they are keyed by the new addresses.
        SetUp();
        world->ships[ship.get()] = FakeShip{30, 0, false, 100, 3, true};
        world->boxes[box.get()] = FakeBox{"Water", c.boxCount, false, false};
        world->player = ship.get();
        auto d = CargoDrone::Get("antiRocketPart", 1, ship.get(), box.get(), c.lost, *world);
        d->Update(kDroneFrame);
        EXPECT_TRUE(world->boxes[box.get()].droneSended);   // reserved while fetched
        fly(*d);
        ASSERT_TRUE(d->killMe);
        EXPECT_TRUE(box->killMe);
        EXPECT_FALSE(world->boxes[box.get()].droneSended);
        ASSERT_EQ(world->hold.size(), 1u);
        EXPECT_EQ(world->hold[0], std::make_pair(std::string("Water"), c.loaded));
        if (c.droppedRest > 0) {
            ASSERT_EQ(world->dropped.size(), 1u);
            EXPECT_EQ(world->dropped[0].second, c.droppedRest);
        } else {
            EXPECT_TRUE(world->dropped.empty());
        }
        EXPECT_EQ(world->droneGoods, c.droneBack);
        EXPECT_EQ(world->charges, 1);   // the controller charge, exactly once
        EXPECT_EQ(types, c.message[0] ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(actions, std::vector<std::string>{"BUTTON_COLLECT_CARGO_Water"});
        // Returning it to the pool gives no second charge.
        d->Destroy();
        EXPECT_EQ(world->charges, 1);
        TearDown();
        // SetUp does not empty these two lists, so messages of one case would show up in the next.
        types.clear();
        actions.clear();
        box->killMe = false;
    }
}

TEST_F(CargoDroneTest, MaterialBoxCreditsWholeCountOnlyToPlayer) {
    for (bool player : {true, false}) {
        SCOPED_TRACE(player ? "player" : "other ship");
        SetUp();
        world->ships[ship.get()] = FakeShip{};
        world->boxes[box.get()] = FakeBox{"Nickel", 4, true, false};
        // With no player ship set, the same flight has to credit nothing.
        world->player = player ? ship.get() : nullptr;
        auto d = CargoDrone::Get("antiRocketPart", 1, ship.get(), box.get(), false, *world);
        fly(*d);
        if (player) {
            ASSERT_EQ(world->materials.size(), 1u);
            EXPECT_EQ(world->materials[0], std::make_pair(std::string("Nickel"), 4));
        } else {
            EXPECT_TRUE(world->materials.empty());
        }
        EXPECT_TRUE(world->hold.empty());
        TearDown();
    }
}

struct SpeedCase {
    double distance;
    double step;   // pixels flown in one frame at 60 fps
};

TEST_F(CargoDroneTest, SlowsDownNearItsDestination) {
    // Just the first frame is measured: 0.8 pixels with the box 30 away, 0.5 at 5, and 1/60 at 60,
    // which is one pixel a second.
    const SpeedCase cases[] = {{30, 0.8}, {5, 0.5}, {60, 1.0 / 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        world->boxes[box.get()] = FakeBox{"Water", 1};
        box->killMe = false;   // the close case picks it up
        box->setPosition(c.distance, 0);
        auto d = CargoDrone::Get("antiRocketPart", 1, ship.get(), box.get(), false, *world);
        d->setPosition(0, 0);
        d->Update(kDroneFrame);
        EXPECT_NEAR(d->x(), c.step, 1e-9);
        d->Kill();
        d->Destroy();
    }
}

TEST_F(CargoDroneTest, EndsWhenBoxIsTakenOrTimeRunsOut) {
    world->ships[ship.get()] = FakeShip{};
    world->boxes[box.get()] = FakeBox{"Water", 2};
    box->setPosition(1000, 0);
    auto d = CargoDrone::Get("antiRocketPart", 1, ship.get(), box.get(), false, *world);
    d->Update(kDroneFrame);
    box->killMe = true;   // collected by someone else
    d->Update(kDroneFrame);
    EXPECT_TRUE(d->killMe);
    EXPECT_EQ(world->charges, 1);
    EXPECT_EQ(d->_cargoCount, 0);
    d->Destroy();

    box->killMe = false;
    auto slow = CargoDrone::Get("antiRocketPart", 0, ship.get(), box.get(), false, *world);
    // Destroy put the first drone back in the pool, so Get hands out the same object. Its new life
    // must give a charge of its own, which brings the count to 2.
    EXPECT_EQ(slow, d);
    // 610 steps of 0.1 make 61 seconds, the longest this flight may last.
    for (int i = 0; i < 61 * 10 && !slow->killMe; ++i) slow->Update(0.1);
    EXPECT_TRUE(slow->killMe);
    EXPECT_EQ(world->charges, 2);
    EXPECT_FALSE(world->boxes[box.get()].droneSended);   // freed again
    EXPECT_TRUE(world->hold.empty());
}
} // namespace
