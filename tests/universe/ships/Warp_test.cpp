// The player's warp: accepting or refusing a jump, the countdown, the jump, the
// tunnel and the exit, cancelling, and the warp flash of other objects.
#include "ShipsTestSupport.h"

#include "engine/MathConstants.h"
#include "data/PlanetType.h"
#include "system/EventData/ROUTE_Data.h"
#include "system/Save/Module.h"
#include "data/SystemSafety.h"
#include "system/modules/DeepSpaceDrive.h"
#include "system/Fitting/Modules.h"
#include "universe/Managers/GalaxyMapView.h"
#include "universe/Managers/PlanetManager.h"
#include "assets/RoutePoint.h"
#include "system/MathE.h"

#include <algorithm>
#include <functional>

using namespace shipsmgr;

namespace {

// The first pair of coordinates is cut to whole numbers and the second is kept as given. The tests
// pass whole values, so both pairs agree.
std::shared_ptr<RoutePoint> warpPoint(const std::string& name, double x, double y) {
    return std::make_shared<RoutePoint>(static_cast<int32_t>(x), static_cast<int32_t>(y), x, y, name,
                                        PlanetType::StarG_WhiteYellow, 0, nullptr, &SystemSafety::High, 1);
}

}  // namespace

// Each test starts from a state in which a jump request is accepted: ship at rest, full tank,
// two-point route, bow on the heading. A test then changes the one condition it is about.
class Warp : public ShipsManagerTest {
public:
    void SetUp() override {
        ShipsManagerTest::SetUp();
        // Each text equals its key, so a test can tell which message was sent without depending on
        // wording. This must follow the base setup, which resets the language table.
        for (const char* k : {"WarpRouteError", "WarpSpeedError", "WarpOffError", "WarpFuelError",
                              "EmergencyStopMsg", "FightersWarpError"})
            lang::dic[k] = k;
        lang::dic["WarpTo"] = "Warp to ";
        // The player's ship is not listed: nothing but the warp moves or turns it.
        player = ShipsManager::MakePlayerShip(ShipType::ION);
        player->AFKTime = 0;
        player->speedX = player->speedY = 0;
        player->speed = 0;
        player->LeftEngineOn = player->RightEngineOn = false;
        // The world sets the fuel of the next jump from the route; here one unit.
        player->info->FuelJump = 1;
        player->info->Fuel(player->info->FuelMax());
        // Beta lies 3 units from Alpha along x and 0 along y, which gives the heading of 0 used
        // below.
        setRoute({warpPoint("Alpha", 1000, 1000), warpPoint("Beta", 1003, 1000)});
        // Heading of the jump is 0: the bow points along it at rotation pi/2.
        player->setRotation(kPi / 2);
        player->rotationInert = 0;
    }
    // The route data takes raw pointers, so routeKeep owns the points and keeps them alive after
    // this call, for as long as the manager may read the route.
    void setRoute(std::vector<std::shared_ptr<RoutePoint>> points) {
        routeKeep = std::move(points);
        std::vector<RoutePoint*> raw;
        for (const auto& p : routeKeep) raw.push_back(p.get());
        ROUTE_Data data(raw);
        manager->onRouteChanged(&data);
    }
    // Raises the request flag and runs the single frame that consumes it. Whether the jump was
    // accepted can be read from warpOut straight afterwards.
    void request() {
        ShipsManager::jumpOut = true;
        manager->Update(1.0 / 60);
    }
    std::shared_ptr<Ship> player;
    std::vector<std::shared_ptr<RoutePoint>> routeKeep;
};

TEST_F(Warp, RequestIsAcceptedOrRefused) {
    struct Case {
        const char* name;
        std::function<void(Warp&)> arrange;
        const char* refusal;  // null: accepted
    };
    // The two drifting cases bracket the speed limit: 1 is still accepted, 1.5 is refused.
    const Case cases[] = {
        {"one-point route", [](Warp& w) { w.setRoute({warpPoint("Alpha", 1000, 1000)}); }, "WarpRouteError"},
        {"no route", [](Warp& w) { w.manager->onRouteChanged(nullptr); }, "WarpRouteError"},
        {"drifting at 1.5", [](Warp& w) { w.player->speedX = 1.5; }, "WarpSpeedError"},
        {"drifting at 1 is fine", [](Warp& w) { w.player->speedY = -1; }, nullptr},
        {"drive off",
         [](Warp& w) {
             w.player->modules->at(4)->IsOnManual(false);
             // Switching the drive off is followed by a module check, so the ship's state reflects
             // it before the request is made.
             w.player->modules->CheckModules();
         },
         "WarpOffError"},
        {"ready", [](Warp&) {}, nullptr},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh world by calling the fixture's own setup and teardown, on top of
        // the calls the test framework makes. Both must therefore stand being run twice in a row.
        SetUp();
        c.arrange(*this);
        request();
        // The flag is used up by a refusal as well as by an acceptance.
        EXPECT_FALSE(ShipsManager::jumpOut) << c.name;
        if (c.refusal) {
            EXPECT_FALSE(ShipsManager::warpOut) << c.name;
            const Heard* m = last(Events::SHOW_MESSAGE, "warp");
            ASSERT_TRUE(m) << c.name;
            EXPECT_EQ(m->text, c.refusal) << c.name;
        } else {
            EXPECT_TRUE(ShipsManager::warpOut) << c.name;
            EXPECT_EQ(count(Events::SHOW_MESSAGE, "warp"), 0u) << c.name;
            // Finding the text at position 0 is a prefix test; the part after it is left open.
            EXPECT_EQ(ShipsManager::warpMessage->msg.rfind("Warp to ", 0), 0u) << c.name;
        }
        TearDown();
    }
}

TEST_F(Warp, TunnelTimeComesFromTheDriveWithinOneToSixSeconds) {
    request();
    const Module* drive = player->modules->at(4);
    const auto* entry = dynamic_cast<const DeepSpaceDrive*>(drive->Type());
    ASSERT_TRUE(entry);
    // The upgrade is a share added to the base time. A result of 0 would be raised to 1 second and
    // a result of 9 cut to 6.
    const int32_t raw = engine::toInt32(entry->bootTime * (1 + drive->upgrade.bootTime));
    EXPECT_EQ(screen::warpTimeSec, std::clamp(raw, 1, 6));
}

TEST_F(Warp, CountdownJumpTunnelAndExit) {
    request();
    ASSERT_TRUE(ShipsManager::warpOut);
    EXPECT_DOUBLE_EQ(manager->warpPrepareTimeTarget, 5);
    // At rest the countdown does not run.
    manager->Update(1.0 / 60);
    EXPECT_DOUBLE_EQ(manager->warpPrepareTime, 0);
    EXPECT_TRUE(player->LeftEngineOn && player->RightEngineOn) << "full thrust along the heading";

    // The ship is not listed, so its thrust does not speed it up here; the test sets the speed
    // that lets the countdown run.
    player->speed = 5;
    const double fuel0 = player->info->Fuel();
    const double t = runUntil(1.0 / 60, 20, [&] { return count(Events::WARPED) > 0; });
    // Five seconds are 300 frames, and the tolerance allows about three frames either way.
    EXPECT_NEAR(t, 5.0, 0.05);
    EXPECT_EQ(count(Events::WARPED), 1u);
    EXPECT_TRUE(ShipsManager::warpIn);
    EXPECT_FALSE(ShipsManager::warpOut);
    EXPECT_DOUBLE_EQ(player->info->Fuel(), std::max(0.0, fuel0 - player->info->FuelJump));
    EXPECT_EQ(ShipsManager::warpMessage->msg, "0.000");
    EXPECT_GT(std::hypot(player->x(), player->y()), 1e6) << "in the tunnel, far outside the system";
    EXPECT_NEAR(std::hypot(player->speedX, player->speedY), 120, 1e-9);
    EXPECT_EQ(count(Events::WAPR_END), 0u);

    const double tunnel = runUntil(1.0 / 60, 20, [&] { return count(Events::WAPR_END) > 0; });
    // The request replaced the setup's tunnel time with the drive's, so the length is compared
    // with the current value.
    EXPECT_NEAR(tunnel, screen::warpTimeSec, 2.0 / 60);
    EXPECT_FALSE(ShipsManager::warpIn);
    EXPECT_TRUE(heardText(Events::BUTTON_END_TOUCH, "BUTTON_ACTION_WARP_END"));
    // No galaxy map is set in this test, so the system name at the end of the action is empty.
    EXPECT_TRUE(heardText(Events::BUTTON_END_TOUCH, "BUTTON_ACTION_WARP_END_SYSTEM_"));
    EXPECT_NEAR(std::hypot(player->x(), player->y()), PlanetManager::warpOutDist + 150, 1e-6);
    // A negative product of position and velocity means that the ship moves inwards.
    EXPECT_LT(player->x() * player->speedX + player->y() * player->speedY, 0) << "heading for the centre";
    // Arrival sends nothing more on the countdown's line: its last word is the jump's "0.000".
    const Heard* countdown = last(Events::SHOW_MESSAGE, ShipsManager::warpMessage->type);
    ASSERT_TRUE(countdown);
    EXPECT_EQ(countdown->text, "0.000");
}

namespace {
// The galaxy map as the ships manager reads it: its route, led by the system the player stands in.
class MapRoute : public GalaxyMapView {
public:
    const Route& plannedRoute() const override { return route; }
    // The route needs at least one point before the manager asks for this.
    const std::shared_ptr<RoutePoint>& currentPoint() const override { return route.front(); }
    double distFromSol() const override { return 0; }
    Route route;
};
}  // namespace

// The rename falls between the jump and the exit. A name taken at the jump would still read "Sol",
// so the notice has to read the point on arrival.
TEST_F(Warp, ArrivalNoticeNamesTheSystemAsTheWorldEnteredIt) {
    MapRoute map;
    map.route = {std::make_shared<RoutePoint>(1025, 1591, 1025, 1591, "Sol", PlanetType::StarG_WhiteYellow, 0, nullptr,
                                              &SystemSafety::High, 1)};
    GalaxyMapView::_view = &map;
    request();
    player->speed = 5;
    runUntil(1.0 / 60, 20, [&] { return count(Events::WARPED) > 0; });
    // The world entered the map's "Sol" late in the story and made that point "Black Sol".
    map.route.front()->name = "Black Sol";
    runUntil(1.0 / 60, 20, [&] { return count(Events::WAPR_END) > 0; });
    // The view points at a local object and must be cleared before that object goes out of scope.
    GalaxyMapView::_view = nullptr;
    EXPECT_TRUE(heardText(Events::BUTTON_END_TOUCH, "BUTTON_ACTION_WARP_END_SYSTEM_Black Sol"));
}

TEST_F(Warp, MassLockedCountdownTakesFortyFiveSeconds) {
    // A weight limit equal to the ship's own mass is already enough to lock it, which raises the
    // target from 5 seconds to 45. It is set before the request because the target is read right
    // after it.
    player->info->MASS_LOCK_maxWeight = player->type->mass;
    request();
    EXPECT_DOUBLE_EQ(manager->warpPrepareTimeTarget, 45);
    player->speed = 5;
    const double t = runUntil(0.05, 60, [&] { return count(Events::WARPED) > 0; });
    EXPECT_NEAR(t, 45.0, 0.1);
}

TEST_F(Warp, TurningShipDoesNotCountDown) {
    request();
    player->speed = 5;
    // The speed would allow the countdown, so only the 0.2 radians off the heading hold it at
    // zero.
    player->setRotation(kPi / 2 + 0.2);
    for (int i = 0; i < 30; ++i) manager->Update(1.0 / 60);
    EXPECT_DOUBLE_EQ(manager->warpPrepareTime, 0);
    // One engine is enough here, since a turn may use just one side; on the heading both must be
    // on.
    EXPECT_TRUE(player->LeftEngineOn || player->RightEngineOn);
}

TEST_F(Warp, TooLittleFuelEndsThePreparation) {
    request();
    // The request passed with a jump cost of 1. Raising the cost to 6 with 5.9 in the tank shows
    // that fuel is checked again while the countdown is being prepared.
    player->info->FuelJump = 6;
    player->info->Fuel(5.9);
    manager->Update(1.0 / 60);
    EXPECT_FALSE(ShipsManager::warpOut);
    ASSERT_TRUE(last(Events::SHOW_MESSAGE, "warp"));
    EXPECT_EQ(last(Events::SHOW_MESSAGE, "warp")->text, "WarpFuelError");
}

TEST_F(Warp, AWornDriveCanFailAtTheEndOfTheCountdown) {
    request();
    Module* drive = player->modules->at(4);
    // Half the integrity is a share of 0.5, and the draw of 0.6 lies above it.
    drive->integrity = drive->integrityMax * 0.5;
    unseeded = 0.6;  // above the integrity share: the drive fails
    player->speed = 5;
    // warpOut also clears on a successful jump, so the missing WARPED event is what proves the
    // failure.
    runUntil(1.0 / 60, 8, [&] { return !ShipsManager::warpOut; });
    EXPECT_FALSE(ShipsManager::warpOut);
    EXPECT_EQ(count(Events::WARPED), 0u);
    EXPECT_TRUE(heardText(Events::SHOW_MESSAGE, "EmergencyStopMsg"));
}

TEST_F(Warp, StopWarpOnlyWearsAndWarnsAShipAlreadySpeedingUp) {
    request();
    player->rendered = true;
    Module* drive = player->modules->at(4);
    const double before = drive->integrity;
    // The limit for wear and warning lies between this speed and the 5 used below.
    player->speed = 1;
    ShipsManager::StopWarp(true);
    EXPECT_FALSE(ShipsManager::warpOut);
    EXPECT_DOUBLE_EQ(drive->integrity, before);
    EXPECT_FALSE(heardText(Events::SHOW_MESSAGE, "EmergencyStopMsg"));

    request();
    player->speed = 5;
    ShipsManager::StopWarp(true);
    EXPECT_FALSE(ShipsManager::warpOut);
    // One stop costs a hundredth of the full integrity. The first stop cost nothing, so the value
    // taken at the start still serves as the base.
    EXPECT_DOUBLE_EQ(drive->integrity, before - drive->integrityMax / 100);
    EXPECT_TRUE(heardText(Events::SHOW_MESSAGE, "EmergencyStopMsg"));
}

TEST_F(Warp, TeleportAndLeave) {
    auto s = std::make_shared<Ship>(ShipType::HAWK, false, services);
    s->Name = "Visitor";
    manager->WarpTeleport(s.get(), 100, 0);
    EXPECT_DOUBLE_EQ(s->x(), 100);
    EXPECT_DOUBLE_EQ(s->y(), 0);
    // From (100, 0) the centre lies at heading -pi, and the bow's rotation is the heading plus
    // pi/2, which gives -pi/2.
    EXPECT_NEAR(s->rotation(), -kPi / 2, 1e-12);
    EXPECT_DOUBLE_EQ(s->scale(), 0);
    EXPECT_TRUE(s->WarpOutScale);
    manager->WarpOut(s.get());
    // Leaving only marks the ship for removal; the test's own pointer keeps it readable.
    EXPECT_TRUE(s->killMe);
    EXPECT_TRUE(heardText(Events::BUTTON_END_TOUCH, "BUTTON_ACTION_SHIP_WARPED_Visitor"));
}

TEST_F(Warp, RouteHeadingAndNotice) {
    // The heading comes from the first two points, while the notice names the last one, so Beta
    // sets the angle and Gamma is announced.
    setRoute({warpPoint("Alpha", 1000, 1000), warpPoint("Beta", 1000, 1003), warpPoint("Gamma", 1000, 1010)});
    // Straight "down" the map in the game's angle convention.
    EXPECT_NEAR(manager->jumpAngle, MathE::CalcAngle(1000, 1000, 1000, 1003), 1e-12);
    EXPECT_TRUE(heardText(Events::BUTTON_END_TOUCH, "BUTTON_SCREEN_ACTION_ROUTE_SYSTEM_Gamma"));
}
