/*
 * Drives the manager of the player's own station through a small star map and checks its trade
 * routes, sales, simulated trader, pirate assaults, guards and warp-out. The fixture resets the
 * saved station record before each test, and the helpers fill in buyers and cargo. Trading tests
 * go through one order: market, stock, CheckTradeRoutes, then a sale, because a sale works from
 * the route list that CheckTradeRoutes leaves behind. That list, the warp timer and the station
 * link are static members of the manager, so the tests set or rebuild them rather than rely on
 * fresh ones.
 */
#include "support/WorldStatics.h"
#include "ArrivalEnv.h"
#include "objects/Ships/ShipInfo.h"
#include "objects/Stations/StationBase.h"
#include "data/GoodsType.h"
#include "data/MarketType.h"
#include "system/Save/CargoData.h"
#include "system/Save/Module.h"
#include "system/Save/ProgressData.h"
#include "system/Save/ShipData.h"
#include "system/ShipType.h"
#include "system/modules/CargoRack.h"
#include "system/modules/LaserWeapon.h"
#include "system/modules/MiningWeapon.h"
#include "system/Fitting/Modules.h"
#include "objects/Ships/NPCLeaveStationInfo.h"

using arrival::point;

namespace {

// Both pointers are borrowed: the manager from the world, the record from the current save. Tests
// change the record directly and then call the manager, which works on the same data.
class OwnStation : public arrival::World {
protected:
    // The base set-up has to come first, because the following lines read world and Save::current.
    void SetUp() override {
        World::SetUp();
        own = world->ownStationManager;
        st = Save::current->_ownStation.get();
        st->_systemName = "Home";
        st->_stationName = "My Base";
        // With nothing owed the station counts as repaired. Any debt, such as 10 Coltan, leaves it
        // without trade routes.
        st->_secX = st->_secY = 0;
        st->_repair_Bouxite = st->_repair_Coltan = st->_repair_Uraninite = st->_repair_Bromellite = 0;
        st->_repair_Lepidolite = st->_repair_reserved = 0;
        st->_level_traders = 1;  // range 10
        st->cargoType.clear();
        st->cargoCount.clear();
        st->cargoForSell.clear();
        st->cargoInfoReserved.clear();
        // The player starts outside the home system, which is the condition for the simulated
        // trader to sell.
        mapPoint = point("Away", 1100, 1500);
    }
    // Buyers of food: neutral at 5 ly, high at 8 ly, high but out of range at 30 ly.
    void market(bool reversed = false) {
        // The second number places each star along one axis, so with Home at 0 it is also the
        // distance that is compared with the traders' range.
        DBs::STARS({arrival::star("Home", 0, 0, 1025, 1591), arrival::star("Near1", 5, 0, 1026, 1591),
                    arrival::star("Near2", 8, 0, 1027, 1591), arrival::star("Far", 30, 0, 1030, 1591)});
        auto n1 = arrival::dbStation("N1", "Near1");
        n1->GoodsBuyingNeutral = &MarketType::Food;
        auto n2 = arrival::dbStation("N2", "Near2");
        n2->GoodsBuyingHigh = &MarketType::Food;
        auto far = arrival::dbStation("F", "Far");
        far->GoodsBuyingHigh = &MarketType::Food;
        // Both orders are offered so that a route search that merely keeps the first or the last
        // match is caught: the best buyer N2 stays in the middle while the others swap ends.
        DBs::STATIONS(reversed ? DBs::Stations{far, n2, n1} : DBs::Stations{n1, n2, far});
    }
    // Cargo is held in four parallel lists where one index is one line of goods. A push must reach
    // all four, or later lines would pair a name with the wrong count or sale mark.
    void stock(const std::string& goods, uint32_t count, uint32_t forSale = 1) {
        st->cargoType.push_back(goods);
        st->cargoCount.push_back(count);
        st->cargoForSell.push_back(forSale);
        st->cargoInfoReserved.push_back(0);
    }
    // Returns a reference, so a test can both set the starting credits and read the result.
    uint32_t& balance() { return Save::current->_cargo->balance; }

    OwnStationManger* own = nullptr;
    OwnStationData* st = nullptr;
};

} // namespace

TEST_F(OwnStation, OneRoutePerGoodsToTheBestBuyerInRange) {
    for (bool reversed : {false, true}) {
        market(reversed);
        stock("Water", 100);
        // A second line of the same goods must not add a second route.
        stock("Water", 5);
        own->CheckTradeRoutes();
        ASSERT_EQ(OwnStationManger::routes.size(), 1u) << reversed;
        const TradeRouteInfo& r = OwnStationManger::routes[0];
        EXPECT_EQ(r.StationName, "N2");
        EXPECT_EQ(r.SystemName, "Near2");
        // High demand pays 1.4 times the basic cost, against 1.2 for neutral, so N2 wins although
        // N1 is nearer (8 against 5).
        EXPECT_DOUBLE_EQ(r.demand, 1.4);
        EXPECT_EQ(r.Destionation, 8);
        // Without this the second pass would start with the first pass's two lines still in stock.
        st->cargoType.clear();
        st->cargoCount.clear();
        st->cargoForSell.clear();
        st->cargoInfoReserved.clear();
    }
}

TEST_F(OwnStation, NoRoutesWithoutTradersUnmarkedGoodsOrRepair) {
    struct Case {
        const char* what;
        uint32_t traders;
        uint32_t forSale;
        uint32_t owed;
    };
    // Each case breaks exactly one condition and sets the other two to values that allow trade, so
    // nothing carries over from the case before.
    for (const Case& c : {Case{"traders level 0", 0, 1, 0}, Case{"not for sale", 1, 0, 0},
                          Case{"needs repair", 1, 1, 10}}) {
        market();
        st->cargoType.clear();
        st->cargoCount.clear();
        st->cargoForSell.clear();
        st->cargoInfoReserved.clear();
        stock("Water", 100, c.forSale);
        st->_level_traders = c.traders;
        st->_repair_Coltan = c.owed;
        own->CheckTradeRoutes();
        EXPECT_TRUE(OwnStationManger::routes.empty()) << c.what;
        // With no route, a request to sell 50 has to leave the stock alone.
        own->TradeRouteSellRandom(50);
        EXPECT_EQ(st->cargoCount[0], 100u) << c.what;
    }
}

TEST_F(OwnStation, SaleCreditsPriceTimesDemandPlusBonus) {
    // Only a neutral buyer exists here, which fixes the demand at 1.2; the 4 % bonus is added to
    // it, not multiplied, giving 1.24.
    DBs::STARS({arrival::star("Home", 0, 0, 1025, 1591), arrival::star("Near1", 5, 0, 1026, 1591)});
    auto n1 = arrival::dbStation("N1", "Near1");
    n1->GoodsBuyingNeutral = &MarketType::Food;
    DBs::STATIONS({n1});
    st->_level_traders = 3;  // 4 % bonus, range 14
    const GoodsType* water = GoodsType::getByName("Water");
    ASSERT_NE(water, nullptr);
    // The expected credits below are worked out from this cost, so a change in the goods data
    // fails here first.
    ASSERT_DOUBLE_EQ(water->_basicCost, 0.05);
    stock("Water", 100);
    own->CheckTradeRoutes();
    ASSERT_EQ(OwnStationManger::routes.size(), 1u);
    balance() = 0;
    own->TradeRouteSellRandom(10);
    EXPECT_EQ(balance(), 620u);  // 10 x 0.05 x 1000 x 1.24
    EXPECT_EQ(st->cargoCount[0], 90u);
    EXPECT_DOUBLE_EQ(st->_tradeExp, 10);
    EXPECT_EQ(heardOf({Events::OWNSTATION_UPDATE_CARGO}).size(), 1u);
}

TEST_F(OwnStation, DepartingShipBuysAtMost400AndOnlyFromOurStation) {
    market();
    stock("Water", 1000);
    own->CheckTradeRoutes();
    auto ship = makePlayer();
    ASSERT_TRUE(ship->info);
    NPCLeaveStationInfo other{ship, "Someone Else's"};
    // The departure names another station, so the manager must ignore it and the stock stays at
    // 1000.
    engine::Bus::get().dispatchEventWith(Events::NPC_LEAVE_STATION, true, other);
    EXPECT_EQ(st->cargoCount[0], 1000u);
    // One sale is capped at 400 units, so 1000 requested leaves 600.
    own->TradeRouteSellRandom(1000);
    EXPECT_EQ(st->cargoCount[0], 600u);
    // The counts are unsigned, so a negative request must be treated as no sale instead of being
    // subtracted.
    own->TradeRouteSellRandom(-5);
    EXPECT_EQ(st->cargoCount[0], 600u);
}

// A ship undocking from our station buys the water marked for the traders
// on its route: 120 units at 0.05 x 1000 x (1.4 + 2 %) come to 8,520 CR,
// credited unannounced; the manager keeps the sale (what, how many, for
// how much, on the route to which station) for the station's page to name,
// the newest first and no more than it keeps.
TEST_F(OwnStation, ADepartingShipsPurchaseIsKeptForThePage) {
    market();
    st->_level_traders = 2;  // 2 % bonus, range 12: N2 buys food high
    stock("Water", 120);
    own->CheckTradeRoutes();
    ASSERT_EQ(OwnStationManger::routes.size(), 1u);
    // A freighter: the type whose fitted racks hold the most.
    const ShipType* freighter = nullptr;
    int32_t most = 0;
    // The list of types may hold null entries, hence the empty module list in their place. On a
    // tie the first type found is kept.
    for (const ShipType* t : ShipType::Enum()) {
        int32_t room = 0;
        for (const BaseModule* e : t ? t->optionalDefault : std::vector<const BaseModule*>{})
            if (const auto* rack = dynamic_cast<const CargoRack*>(e)) room += rack->capacity;
        if (room > most) most = room, freighter = t;
    }
    ASSERT_NE(freighter, nullptr);
    auto ship = makePlayer(freighter->_typeName);
    ASSERT_TRUE(ship->info);
    // The hold has to take the whole line, or the purchase of 120 could not be complete.
    ASSERT_GE(ship->info->fullCargo(), 120);
    // Starting from a nonzero balance shows that the price is added: 1,800,000 + 8,520 =
    // 1,808,520.
    balance() = 1800000;
    NPCLeaveStationInfo ours{ship, "My Base"};
    engine::Bus::get().dispatchEventWith(Events::NPC_LEAVE_STATION, true, ours);
    EXPECT_EQ(balance(), 1808520u);
    ASSERT_EQ(own->sales.size(), 1u);
    const OwnStationManger::TradeSale& sale = own->sales.front();
    EXPECT_EQ(sale.goods, GoodsType::getByName("Water"));
    EXPECT_EQ(sale.units, 120u);
    EXPECT_EQ(sale.credits, 8520u);
    EXPECT_EQ(sale.station, "N2");
    EXPECT_EQ(sale.system, "Near2");
    EXPECT_TRUE(OwnStationManger::routes.empty()) << "the line sold out: no route is left";

    // Each pass sells its line out, so the next starts from empty stock and needs new routes. The
    // amounts differ so that the front entry can be recognised as the newest. With the sale above
    // this makes five, so a kSalesKept above five would need more passes here.
    for (uint32_t units : {10u, 20u, 30u, 40u}) {
        stock("Water", units);
        own->CheckTradeRoutes();
        own->TradeRouteSellRandom(1000);
        EXPECT_EQ(own->sales.front().units, units);
    }
    EXPECT_EQ(own->sales.size(), OwnStationManger::kSalesKept);
}

TEST_F(OwnStation, EmptiedLineLeavesAllFourListsAndRoutesAreRebuiltFirst) {
    market();
    stock("Water", 30);
    // No buyer in this market takes Gallite, so it gets no route and its line must survive the
    // sale.
    stock("Gallite", 7);
    own->CheckTradeRoutes();
    ASSERT_EQ(OwnStationManger::routes.size(), 1u);
    // Drops the events of the set-up, leaving only those sent by the sale.
    heard.clear();
    own->TradeRouteSellRandom(400);
    EXPECT_EQ(st->cargoType, std::vector<std::string>{"Gallite"});
    EXPECT_EQ(st->cargoCount, std::vector<uint32_t>{7});
    EXPECT_EQ(st->cargoForSell.size(), 1u);
    EXPECT_EQ(st->cargoInfoReserved.size(), 1u);
    EXPECT_TRUE(OwnStationManger::routes.empty());
    // The order matters: a listener to the cargo event already finds the routes rebuilt.
    EXPECT_EQ(heardOf({Events::OWNSTATION_UPDATE_TRADE_ROUTES_INFO, Events::OWNSTATION_UPDATE_CARGO}),
              (std::vector<std::string>{Events::OWNSTATION_UPDATE_TRADE_ROUTES_INFO, Events::OWNSTATION_UPDATE_CARGO}));
}

TEST_F(OwnStation, BalanceStopsAtItsLargestValueInsteadOfWrapping) {
    market();
    stock("Water", 400);
    own->CheckTradeRoutes();
    // This is 295 below the largest 32-bit value, while 400 units bring at least 400 x 0.05 x 1000
    // x 1.4 = 28,000. A plain addition would wrap to about 27,704.
    balance() = 4294967000u;
    own->TradeRouteSellRandom(400);
    EXPECT_EQ(balance(), 4294967295u);
}

TEST_F(OwnStation, SimulatedTraderSellsOnlyWhileThePlayerIsAway) {
    market();
    stock("Water", 1000);
    own->CheckTradeRoutes();
    mapPoint = point("Home", 1025, 1591);
    // At home no time is gathered, even though 31 would be enough for a sale.
    own->CheckTrade(31);
    EXPECT_EQ(st->cargoCount[0], 1000u);
    EXPECT_EQ(own->tradeSpentTime, 0);
    mapPoint = point("Away", 1100, 1500);
    // 29 is one short of the limit; the next call brings the sum to 30 and triggers the sale,
    // whose size varies but stays within 250 units.
    own->CheckTrade(29);
    EXPECT_EQ(st->cargoCount[0], 1000u);
    own->CheckTrade(1);
    EXPECT_LT(st->cargoCount[0], 1000u);
    EXPECT_GE(st->cargoCount[0], 750u);
}

TEST_F(OwnStation, AssaultWithoutGuardsPlundersAndNeedsRepair) {
    struct Case {
        uint32_t cargo;
        bool plundered;
    };
    // The limit lies at 50 units: 60 and 50 are taken whole, 49 is left untouched.
    for (const Case& c : {Case{60, true}, Case{50, true}, Case{49, false}}) {
        market();
        st->cargoType.clear();
        st->cargoCount.clear();
        st->cargoForSell.clear();
        st->cargoInfoReserved.clear();
        // A plundered case leaves repairs owed, which would stop the next case from getting
        // routes.
        st->_repair_Bouxite = st->_repair_Coltan = st->_repair_Uraninite = st->_repair_Bromellite = 0;
        st->_repair_Lepidolite = 0;
        stock("Water", c.cargo);
        own->CheckTradeRoutes();
        ASSERT_FALSE(OwnStationManger::routes.empty());
        st->_eventInProcess[0] = 1;
        st->_eventParam[0] = 1;
        own->SimulatePirateEvent();
        // The event is used up whether or not anything was taken.
        EXPECT_EQ(st->_eventInProcess[0], 0u);
        EXPECT_EQ(st->_eventParam[0], 0u);
        EXPECT_EQ(st->cargoCount.empty(), c.plundered) << c.cargo;
        EXPECT_EQ(st->isRepaired(), !c.plundered) << c.cargo;
    }
}

TEST_F(OwnStation, GuardsKeepTheirMiningLasersInTheSaveAndTakeTheirSides) {
    mapPoint = point("Home", 1025, 1591);
    ASSERT_NE(LaserWeapon::FirstE, nullptr);
    ASSERT_NE(MiningWeapon::FirstD, nullptr);
    for (int i = 0; i < 2; ++i) {
        auto g = std::make_shared<ShipData>();
        g->Type = ShipType::ION->_typeName;
        g->Modules = {Module::setModule(LaserWeapon::FirstE), Module::setModule(MiningWeapon::FirstD)};
        st->_guards.push_back(g);
        // The three guard lists run in parallel. This value is the share of hull left, so 0.5
        // launches the guard with half its maximum hull.
        st->_guardsDamage.push_back(0.5);
        st->_guardsExp.push_back(0);
    }
    std::vector<std::shared_ptr<Ship>> spawned;
    std::vector<std::string> names;
    // Stands in for the real spawning and records each request. It captures locals by reference,
    // so it may be called only while this test body runs; the spawned list also keeps the ships
    // alive for the checks on shipLink.
    testsupport::worldHooks().ownStation.spawnGuard = [&](const OwnStationManger::GuardSpawn& request) {
        names.push_back(request.shipName);
        auto ship = std::make_shared<Ship>(request.shipType, false);
        spawned.push_back(ship);
        return ship;
    };
    own->CheckGuards();
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_EQ(names, (std::vector<std::string>{"GuardPartName1", "GuardPartName2"}));
    for (size_t i = 0; i < 2; ++i) {
        const ShipData& g = *st->_guards[i];
        ASSERT_EQ(g.Modules.size(), 2u);
        EXPECT_EQ(g.Modules[1]->Type(), MiningWeapon::FirstD);  // still in the saved record
        const auto& fitted = spawned[i]->modules->ModulesBlocks;
        ASSERT_FALSE(fitted.empty());
        // The pointers are equal, so what happens to the module in flight shows up in the saved
        // record without copying back.
        EXPECT_EQ(fitted[0], g.Modules[0]);  // the same record flies
        for (const auto& m : fitted)
            if (m) EXPECT_NE(m->Type(), MiningWeapon::FirstD);
        EXPECT_EQ(g.Modules[0]->priority(), 2u);
        EXPECT_EQ(g.Modules[0]->weaponGroupOne(), 1u);
        EXPECT_TRUE(g.Modules[0]->IsOnManual());
        EXPECT_EQ(g.shipLink, spawned[i].get());
        EXPECT_DOUBLE_EQ(spawned[i]->info->Hull(), spawned[i]->info->HullMax * 0.5);
    }
    // Ally numbers count up from 3 by guard index, and the side alternates in sign between the
    // two.
    EXPECT_EQ(spawned[0]->AllyID, 3);
    EXPECT_EQ(spawned[1]->AllyID, 4);
    EXPECT_EQ(spawned[0]->AllyIDside, 3);
    EXPECT_EQ(spawned[1]->AllyIDside, -3);
    // A guard whose ship is lost is destroyed until repaired; the other stays.
    spawned[0]->killMe = true;
    own->CheckGuards();
    // Zero marks the guard as destroyed, and the same call launches no replacement, so the spawn
    // count stays at 2.
    EXPECT_EQ(st->_guardsDamage[0], 0);
    EXPECT_EQ(st->_guards[0]->shipLink, nullptr);
    EXPECT_EQ(st->_guardsDamage[1], 0.5);
    EXPECT_EQ(spawned.size(), 2u);
    // Leaving the system forgets every live guard.
    engine::Bus::get().dispatchEventWith(Events::WARPED, true);
    EXPECT_EQ(st->_guards[1]->shipLink, nullptr);
}

TEST_F(OwnStation, AStationLeftInSolIsAwayWhenTheStoryMakesItBlackSol) {
    // Late in the story the player's warp into Sol enters Black Sol, where the
    // station is not built: no guards fly there, and its traders work on as
    // while the player is away.
    struct Case {
        int32_t step;
        bool home;
    };
    // The change falls between steps 66 and 67: at 66 Sol still counts as home, at 67 it does not.
    for (const Case& c : {Case{67, false}, Case{66, true}}) {
        SCOPED_TRACE(c.step);
        testsupport::worldHooks().storyQuestID = [&] { return c.step; };
        market();
        st->_systemName = "Sol";
        st->_guards.clear();
        st->_guardsDamage.clear();
        st->_guardsExp.clear();
        auto g = std::make_shared<ShipData>();
        g->Type = ShipType::ION->_typeName;
        st->_guards.push_back(g);
        st->_guardsDamage.push_back(1);
        st->_guardsExp.push_back(0);
        int guards = 0;
        testsupport::worldHooks().ownStation.spawnGuard = [&](const OwnStationManger::GuardSpawn& request) {
            ++guards;
            return std::make_shared<Ship>(request.shipType, false);
        };
        st->cargoType.clear();
        st->cargoCount.clear();
        st->cargoForSell.clear();
        st->cargoInfoReserved.clear();
        stock("Water", 1000);
        own->CheckTradeRoutes();
        ASSERT_FALSE(OwnStationManger::routes.empty());
        auto sol = point("Sol", 1025, 1591);
        mapRoute = {point("Away", 1100, 1500), sol};
        warp(mapRoute[0], sol);
        own->CheckGuards();
        EXPECT_EQ(guards, c.home ? 1 : 0);
        // Clears the time gathered earlier, so the 31 given next is what passes the limit of 30.
        own->tradeSpentTime = 0;
        own->CheckTrade(31);
        // Exactly one side is active in each case: a guard flies and the stock stays, or no guard
        // flies and the trader sells.
        EXPECT_EQ(st->cargoCount[0] < 1000u, !c.home);
    }
}

TEST_F(OwnStation, FirepowerIsDamageTimesRateOverWeapons) {
    ShipData g;
    EXPECT_EQ(OwnStationManger::CalcDamage(g), 0);
    // The null stands for an empty slot, which has to be skipped; the two lasers around it add up.
    g.Modules = {Module::setModule(LaserWeapon::FirstE), nullptr, Module::setModule(LaserWeapon::FirstE)};
    const double one = LaserWeapon::FirstE->damage * LaserWeapon::FirstE->speed;
    EXPECT_DOUBLE_EQ(OwnStationManger::CalcDamage(g), 2 * one);
}

TEST_F(OwnStation, WarpOutRemovesOnlyTheOwnStation) {
    auto dbStation = std::make_shared<StationBase>();
    dbStation->Name = "N1";
    auto mine = std::make_shared<StationBase>();
    mine->Name = "My Base";
    mine->setScale(1);
    auto& list = world->stationsManager->stations;
    list = {dbStation, mine};
    world->stationsManager->AddObject(dbStation);
    world->stationsManager->AddObject(mine);
    // The timer is static and may hold a value from an earlier run.
    OwnStationManger::warpStationTimer = 0;
    int frames = 0;
    // Steps of 0.1 reach 15 in about 150 frames; the check for 152 leaves room for rounding, and
    // the cap of 1000 ends the loop if the timer never advances.
    while (OwnStationManger::warpStationTimer < 15 && frames < 1000) {
        own->Update(0.1);
        ++frames;
    }
    EXPECT_LE(frames, 152);
    EXPECT_TRUE(mine->killMe);
    EXPECT_LT(mine->scale(), 1);
    EXPECT_FALSE(dbStation->killMe);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], dbStation);
    // The test still holds the station object, so an expired link means the manager no longer
    // points to it, not that the object is gone.
    EXPECT_TRUE(OwnStationManger::stationlink.expired());
}
