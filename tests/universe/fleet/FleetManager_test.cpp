// The escort fleet: records from the save, first placement, the once-a-second
// tick with formation places, following the player across a warp, losses,
// rewards and the pick of an escort near the player. Escort ships are made by
// a stand-in of the ships manager's spawn order that records every order.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/MathConstants.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "data/NPCType.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "data/ShipLevel.h"
#include "system/ShipType.h"
#include "base/screen.h"
#include "system/Events.h"
#include "system/Fleet.h"
#include "system/Missions/ShipSpawn.h"
#include "base/Rndm.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Module.h"
#include "system/Save/Save.h"
#include "data/SystemSafety.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleCatalogue.h"
#include "system/modules/ModuleSubType.h"
#include "system/Fitting/Modules.h"
#include "universe/GalaxyMap.h"
#include "universe/Managers/FleetManager.h"
#include "universe/Managers/GalaxyMapView.h"
#include "universe/Managers/ShipsManager.h"
#include "assets/RoutePoint.h"

namespace {

// The galaxy map as the escort reads it: standing at the point the test moved the player to.
class MapAt : public GalaxyMapView {
public:
    explicit MapAt(const std::shared_ptr<RoutePoint>& at) : at_(at) {}
    const Route& plannedRoute() const override { return route_; }
    const std::shared_ptr<RoutePoint>& currentPoint() const override { return at_; }
    double distFromSol() const override { return 0; }

private:
    // A reference to the fixture's pointer, not a copy: assigning a new point to current moves
    // this map without any call. The point is null until a test sets it.
    const std::shared_ptr<RoutePoint>& at_;
    Route route_;
};

// Makes a record for an escort that is with the player unless a delay is given. The hull type
// matters as well as the name, since a destroyed ship is matched to its record by both.
std::shared_ptr<Fleet> escort(const std::string& name, int32_t away = 0, double maxJump = 10) {
    auto f = std::make_shared<Fleet>();
    f->Name = name;
    f->shipType = ShipType::HAWK;
    f->Level = &ShipLevel::Level2;
    f->awayFromPlayer = away;
    f->maxJump = maxJump;
    return f;
}

// Runs the real manager against a small replacement for the ships manager. Tests load records
// through start, drive time with frames and jumps with bus events, then read the results from the
// static FleetManager::fleet and from the recorded orders.
class FleetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The bus is emptied before the listeners below are added; a reset after them would drop
        // them.
        engine::Bus::reset();
        ShipsManager::reset();
        FleetManager::resetStatics();
        ModuleCatalogue::Init();
        ShipType::Init();
        screen::reset();
        // The expected coordinates rest on this scale: the player's 2000, 1000 is 100, 50 in the
        // units of a spawn order.
        screen::systemScale = 20;
        screen::fps = 60;
        Rndm::seed(4242);
        Save::current = std::make_shared<Save>();
        GalaxyMapView::_view = &map;
        player = std::make_shared<Ship>(ShipType::ION, true);
        player->behaivor = &NPCType::Player;
        player->Name = "player";
        player->setPosition(2000, 1000);
        ShipsManager::player_ship = player;
        // The ships manager's side of SPAWN_SHIP: a ship of the order, refused when the name is taken.
        engine::Bus::get().addEventListener(Events::SPAWN_SHIP, this, [this](engine::Event& e) {
            const auto* order = e.dataAs<std::shared_ptr<ShipSpawn>>();
            if (!order || !*order) return;
            ShipSpawn& o = **order;
            // Recorded before the name check, so an order that is refused is counted too.
            orders.push_back(o);
            // A ship marked killMe no longer holds its name. Without that exception an escort
            // could not come back under the same name after a warp.
            for (const auto& s : live)
                if (s->Name == o.Name && !s->killMe) return;
            auto s = std::make_shared<Ship>(o.shipModel, false);
            s->behaivor = o.shipBehaivor;
            s->Name = o.Name;
            s->Level = o.shipLevel;
            // Orders carry unscaled units and ships scaled ones: a spawnX of 95 becomes 95 * 20 =
            // 1900.
            s->setPosition(o.spawnX * screen::systemScale, o.spawnY * screen::systemScale);
            live.push_back(s);
            if (o.linkRequest) o.shipLink = s;
        });
        engine::Bus::get().addEventListener(Events::FLEET_CHANGED, this, [this](engine::Event&) { ++changes; });
    }
    void TearDown() override {
        // The manager goes first, while the statics and the bus it works with are still in place.
        fm.reset();
        GalaxyMapView::_view = nullptr;
        FleetManager::resetStatics();
        ShipsManager::reset();
        Save::current.reset();
        engine::Bus::reset();
    }
    // The manager over the save's escort text made from these records.
    void start(const std::vector<std::shared_ptr<Fleet>>& records) {
        // The records travel through the save text, so the manager holds new objects. Tests must
        // look at FleetManager::fleet, not at the records they passed in.
        Save::current->_extra->Fleet = Fleet::PackFleet(records);
        fm = std::make_unique<FleetManager>();
        // Set after construction, so it covers only later draws. With 0.5 the spawn jitter is a
        // fixed 5 units and the starting rotation half a turn.
        fm->unseededRandom = [] { return 0.5; };
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) fm->Update(1.0 / 60);
    }
    static std::shared_ptr<RoutePoint> at(double xf, double yf, const std::string& name) {
        return std::make_shared<RoutePoint>(0, 0, xf, yf, name, nullptr, 0u, nullptr, &SystemSafety::High, 1);
    }
    void enterByWarp(const std::shared_ptr<RoutePoint>& to) {
        engine::Bus::get().dispatchEventWith(Events::WARPED, true);
        // The point changes between the two events, because the manager reads the map when the
        // warp ends. Set any later, it would measure the jump to the old point.
        current = to;
        engine::Bus::get().dispatchEventWith(Events::WAPR_END, true);
    }
    // Gives a plain pointer, or null when the record has no ship. It stays valid only because the
    // live list still owns the ship.
    Ship* shipOf(const Fleet& f) const { return f.shipLink.lock().get(); }

    std::shared_ptr<Ship> player;
    std::unique_ptr<FleetManager> fm;
    std::shared_ptr<RoutePoint> current;
    MapAt map{current};
    std::vector<ShipSpawn> orders;
    // Keeps the ships in existence: a record holds only a weak link, which would expire at once
    // without an owner here.
    std::vector<std::shared_ptr<Ship>> live;
    int changes = 0;
};

}  // namespace

// The second \"Ann\" is dropped and the order of the others is kept, so \"Cy\" moves from index 3
// to index 2. Loading alone makes no ships; needInit is still set for InitFleet.
TEST_F(FleetTest, SavedRecordsOnePerName) {
    start({escort("Ann"), escort("Bob"), escort("Ann", 7), escort("Cy")});
    ASSERT_EQ(FleetManager::fleet.size(), 3u);
    EXPECT_EQ(FleetManager::fleet[0]->Name, "Ann");
    EXPECT_EQ(FleetManager::fleet[0]->awayFromPlayer, 0);  // the first of the name stays
    EXPECT_EQ(FleetManager::fleet[2]->Name, "Cy");
    EXPECT_TRUE(fm->needInit);
    EXPECT_TRUE(fm->canUpdate);
}

TEST_F(FleetTest, FirstPlacementAtThePlayerOnlyForEscortsWithHim) {
    start({escort("Ann"), escort("Bob", 9), escort("Cy")});
    fm->InitFleet();
    ASSERT_EQ(orders.size(), 2u);
    for (const ShipSpawn& o : orders) {
        EXPECT_EQ(o.shipBehaivor, &NPCType::Mercenary);
        EXPECT_FALSE(o.warpEffect);
        EXPECT_TRUE(o.linkRequest);
        EXPECT_EQ(o.spawnX, 2000 / 20 - 5);  // jitter of 10 x 0.5 toward lower coordinates
        EXPECT_EQ(o.spawnY, 1000 / 20 - 5);
        EXPECT_EQ(o.color, 0xFF111111u);  // the player's paint is black here
        EXPECT_EQ(o.shipLink, nullptr);   // handed over and cleared
    }
    EXPECT_NE(shipOf(*FleetManager::fleet[0]), nullptr);
    EXPECT_EQ(shipOf(*FleetManager::fleet[1]), nullptr);
    // Half a turn may be stored as plus or minus pi, so the sign is left out of the comparison.
    EXPECT_NEAR(std::fabs(shipOf(*FleetManager::fleet[0])->rotation()), kPi, 1e-9);  // 2 pi x 0.5
    EXPECT_FALSE(fm->needInit);
    EXPECT_EQ(changes, 2);
    // needInit is now false, so a repeated call sends no further orders.
    fm->InitFleet();
    EXPECT_EQ(orders.size(), 2u);
}

TEST_F(FleetTest, OnceASecondTickAndFormation) {
    start({escort("A"), escort("B"), escort("Away", 2), escort("C"), escort("D")});
    fm->InitFleet();
    // One frame short of a second: nothing may count down yet.
    frames(59);
    EXPECT_EQ(FleetManager::fleet[2]->awayFromPlayer, 2);
    frames(1);  // frame 60
    EXPECT_EQ(FleetManager::fleet[2]->awayFromPlayer, 1);
    // Expected number and side. The number counts only escorts that have a ship, and the side
    // alternates while growing: 1, -1, 2, -2. \"Away\" takes no place while it is absent.
    const std::vector<std::pair<int32_t, int32_t>> places = {{0, 1}, {1, -1}, {2, 2}, {3, -2}};
    const std::vector<size_t> live = {0, 1, 3, 4};
    for (size_t i = 0; i < live.size(); ++i) {
        Ship* s = shipOf(*FleetManager::fleet[live[i]]);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->AllyID, places[i].first);
        EXPECT_EQ(s->AllyIDside, places[i].second);
    }
    // The away escort arrives on the next tick, at the warp exit (still 0, 0: no warp yet), with the flash.
    frames(60);
    ASSERT_NE(shipOf(*FleetManager::fleet[2]), nullptr);
    EXPECT_TRUE(orders.back().warpEffect);
    EXPECT_EQ(orders.back().spawnX, -5);
    EXPECT_EQ(orders.back().spawnY, -5);
    // Once it has arrived it is the third record with a ship, so it takes the place that \"C\"
    // held before.
    EXPECT_EQ(shipOf(*FleetManager::fleet[2])->AllyID, 2);
    EXPECT_EQ(shipOf(*FleetManager::fleet[2])->AllyIDside, 2);
}

// Sixty frames still make exactly one tick, taking the delay from 3 to 2, so a zero rate neither
// stops the countdown nor ticks on every frame.
TEST_F(FleetTest, AFrameRateOfZeroStillTicks) {
    start({escort("A", 3)});
    screen::fps = 0;
    frames(60);
    EXPECT_EQ(FleetManager::fleet[0]->awayFromPlayer, 2);
}

TEST_F(FleetTest, DelaysGrowWithTheJump) {
    struct Case {
        double jumpInMaxJumps;
        int32_t minDelay, maxDelay;
    };
    const double maxJump = GalaxyMap::yearsInPixel;  // one map unit per escort jump
    const double unit = 1;
    // The ranges fit 15 seconds for each whole jump plus 2 to 5: half a jump gives 0 + 2..5, one
    // gives 15 + 2..5, and 2.5 counts as two, 30 + 2..5.
    for (const Case& c : std::vector<Case>{{0.5, 2, 5}, {1.0, 17, 20}, {2.5, 32, 35}}) {
        SCOPED_TRACE(c.jumpInMaxJumps);
        // The fleet is static and outlives the manager, so each case empties it before loading the
        // same names again.
        FleetManager::fleet.clear();
        start({escort("A", 0, maxJump), escort("B", 4, maxJump)});
        // Gives the manager a starting point. Without one the warp's end would only record the new
        // point and set no delay.
        fm->OnMapCurrentPointChanged(at(100, 100, "Here").get());
        enterByWarp(at(100 + c.jumpInMaxJumps * unit, 100, "There"));
        EXPECT_GE(FleetManager::fleet[0]->awayFromPlayer, c.minDelay);
        EXPECT_LE(FleetManager::fleet[0]->awayFromPlayer, c.maxDelay);
        // A delay still running is lengthened, never shortened.
        EXPECT_GE(FleetManager::fleet[1]->awayFromPlayer, 4 + c.minDelay);
        EXPECT_LE(FleetManager::fleet[1]->awayFromPlayer, 4 + c.maxDelay);
        EXPECT_DOUBLE_EQ(fm->prevSecXf, 100 + c.jumpInMaxJumps * unit);
    }
}

// With no earlier point there is no distance to measure, so the escort gets no delay and the point
// is kept for the next jump.
TEST_F(FleetTest, FirstWarpEndOnlyRecordsThePoint) {
    start({escort("A")});
    enterByWarp(at(5, 6, "There"));
    EXPECT_EQ(FleetManager::fleet[0]->awayFromPlayer, 0);
    EXPECT_DOUBLE_EQ(fm->prevSecXf, 5);
    EXPECT_DOUBLE_EQ(fm->prevSecYf, 6);
}

// Escorts placed at the start, let go at the jump, back in the next system
// a few seconds after the warp ends; a lost escort leaves the records.
TEST_F(FleetTest, EscortsFollowThePlayerAcrossAWarp) {
    start({escort("A"), escort("B")});
    fm->InitFleet();
    engine::Bus::get().dispatchEventWith(Events::MAP_CURRENT_POINT, true, at(10, 10, "Sol"));
    Ship* a0 = shipOf(*FleetManager::fleet[0]);
    ASSERT_NE(a0, nullptr);
    a0->info->Hull(a0->info->HullMax / 2);

    engine::Bus::get().dispatchEventWith(Events::WARPED, true);
    EXPECT_FALSE(fm->canUpdate);
    // The live list still owns the ship, so the empty link means that the manager let go of it,
    // not that the ship was destroyed.
    EXPECT_EQ(shipOf(*FleetManager::fleet[0]), nullptr);
    EXPECT_EQ(FleetManager::fleet[0]->Hull, 50);  // figures kept from the ship
    frames(120);  // no delays run during the tunnel
    // This also frees the names: the spawn listener would otherwise refuse the returning escorts
    // as duplicates.
    for (auto& s : live) s->killMe = true;  // the old system's ships are cleared

    player->setPosition(-400, 800);
    player->speedX = 2;
    // A jump of only 0.1 map units, which keeps the delay in the lowest range, 2 to 5 seconds.
    current = at(10.1, 10, "Alpha");
    engine::Bus::get().dispatchEventWith(Events::WAPR_END, true);
    EXPECT_TRUE(fm->canUpdate);
    EXPECT_DOUBLE_EQ(fm->warpOutPosX, -20);
    EXPECT_DOUBLE_EQ(fm->warpOutPosY, 40);
    // The two delays may differ, so the test waits for the longer one, after which both escorts
    // must have been ordered.
    const int32_t delay = std::max(FleetManager::fleet[0]->awayFromPlayer, FleetManager::fleet[1]->awayFromPlayer);
    EXPECT_GE(delay, 2);
    EXPECT_LE(delay, 5);
    const size_t before = orders.size();
    frames(60 * delay);
    ASSERT_EQ(orders.size(), before + 2);
    for (const auto& f : FleetManager::fleet) {
        Ship* s = shipOf(*f);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(f->awayFromPlayer, 0);
        EXPECT_DOUBLE_EQ(s->speedX, 3);  // the player's speed at the exit x 1.5
    }
    // Spawned around the recorded exit, not the first system's place: -20 - 5 = -25 and 40 - 5 =
    // 35.
    EXPECT_EQ(orders.back().spawnX, -25);
    EXPECT_EQ(orders.back().spawnY, 35);

    // B is shot down: gone for good. A leaves with hull to spare: kept.
    std::shared_ptr<Ship> b = FleetManager::fleet[1]->shipLink.lock();
    // The event alone does not remove a record; the hull must be zero. That is what separates
    // \"B\" here from \"A\" below, which sends the same event with hull left.
    b->info->Hull(0);
    engine::Bus::get().dispatchEventWith(Events::SHIP_DESTROYED, true, b);
    ASSERT_EQ(FleetManager::fleet.size(), 1u);
    EXPECT_EQ(FleetManager::fleet[0]->Name, "A");
    std::shared_ptr<Ship> a = FleetManager::fleet[0]->shipLink.lock();
    engine::Bus::get().dispatchEventWith(Events::SHIP_DESTROYED, true, a);
    EXPECT_EQ(FleetManager::fleet.size(), 1u);
    // A ship of the same name but another hull is not an escort.
    auto stranger = std::make_shared<Ship>(ShipType::ION, false);
    stranger->Name = "A";
    stranger->info->Hull(0);
    engine::Bus::get().dispatchEventWith(Events::SHIP_DESTROYED, true, stranger);
    EXPECT_EQ(FleetManager::fleet.size(), 1u);
}

TEST_F(FleetTest, RefusedSpawnLeavesTheRecordWithoutAShip) {
    auto twin = std::make_shared<Ship>(ShipType::HAWK, false);
    twin->Name = "A";
    // The name is taken before the manager starts, so its order is received but returns no link.
    // The record must then stay without a ship and announce no change.
    live.push_back(twin);
    start({escort("A")});
    const int before = changes;
    fm->InitFleet();
    EXPECT_EQ(shipOf(*FleetManager::fleet[0]), nullptr);
    EXPECT_EQ(changes, before);
}

TEST_F(FleetTest, RewardShareIsCapped) {
    start({});
    EXPECT_DOUBLE_EQ(FleetManager::GetFleetReward(), 0);
    // The records are pushed straight into the static list, as the reward needs no ships. Forty
    // shares together reach the cap of 0.9, while a single escort counts in full.
    for (int i = 0; i < 40; ++i) FleetManager::fleet.push_back(escort("E" + std::to_string(i)));
    EXPECT_DOUBLE_EQ(FleetManager::GetFleetReward(), 0.9);
    FleetManager::fleet.resize(1);
    EXPECT_DOUBLE_EQ(FleetManager::GetFleetReward(), FleetManager::fleet[0]->RewardPercent());
}

TEST_F(FleetTest, AnEscortNearThePlayerOrThePlayer) {
    start({});
    EXPECT_EQ(FleetManager::GetNearestFleetShip(), player);
    start({escort("Near"), escort("Far")});
    fm->InitFleet();
    shipOf(*FleetManager::fleet[1])->setPosition(2000 + 80 * 20, 1000);  // exactly 80 units: too far
    // Asked several times, so that a pick that varied between calls and ever chose \"Far\" would
    // show.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(FleetManager::GetNearestFleetShip().get(), shipOf(*FleetManager::fleet[0]));
    // Now neither escort is within 80 units, and the call falls back to the player's ship instead
    // of returning null.
    shipOf(*FleetManager::fleet[0])->setPosition(9000, 9000);
    EXPECT_EQ(FleetManager::GetNearestFleetShip(), player);
}

TEST_F(FleetTest, AmmunitionShareRoundTrips) {
    auto s = std::make_shared<Ship>(ShipType::HAWK, false);
    // Keeps the fitting of the two weapons from depending on the ship's power.
    s->modules->usePowerLimit = false;
    std::vector<int32_t> weaponSlots;
    for (const auto& g : s->info->weaponIDs())
        for (uint32_t idx : g) weaponSlots.push_back(static_cast<int32_t>(idx));
    ASSERT_GE(weaponSlots.size(), 2u);
    const BaseModule* cannon = nullptr;
    const BaseModule* beam = nullptr;
    for (const BaseModule* e : BaseModule::Enum()) {
        // At least two rounds are needed for half a load to be one round or more.
        if (!cannon && e->fullAmmo >= 2 && e->category == &ModuleSubType::CannonWeapon) cannon = e;
        if (!beam && e->category == &ModuleSubType::LaserWeapon) beam = e;
    }
    ASSERT_TRUE(cannon && beam);
    // Weapons the hull already carries would count in the share, so every weapon slot is emptied
    // first.
    for (int32_t i : weaponSlots) s->modules->Remove(i);
    s->modules->AddToSlotNew(cannon, weaponSlots[0]);
    s->modules->AddToSlotNew(beam, weaponSlots[1]);  // holds no rounds: not counted
    FleetManager::SetAmmoByPercent(*s, 0.5);
    const Module* m = s->modules->at(weaponSlots[0]);
    // The rounds are split between two counters, so only their sum can be compared with the half
    // load.
    EXPECT_EQ(m->ammo + m->totalAmmo, cannon->fullAmmo / 2);
    EXPECT_DOUBLE_EQ(FleetManager::CalcAmmoLeft(s.get()), 0.5);
    FleetManager::SetAmmoByPercent(*s, 1);
    EXPECT_DOUBLE_EQ(FleetManager::CalcAmmoLeft(s.get()), 1);
    EXPECT_DOUBLE_EQ(FleetManager::CalcAmmoLeft(nullptr), 0);
}

TEST_F(FleetTest, SaveCarriesTheEscortsFigures) {
    start({escort("A"), escort("B", 6)});
    fm->InitFleet();
    Ship* a = shipOf(*FleetManager::fleet[0]);
    a->info->Hull(a->info->HullMax * 0.5);
    // Writing takes \"A\"'s hull from its living ship, where half a hull is stored as 50. \"B\"
    // has no ship, so its record goes out with the delay it had.
    FleetManager::WriteToSave(*Save::current);
    const auto back = Fleet::GetFleet(Save::current->_extra->Fleet);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0]->Hull, 50);
    EXPECT_EQ(back[1]->awayFromPlayer, 6);
}
