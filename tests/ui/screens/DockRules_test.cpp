// The dock's rules of trade: transfer prices of ships and modules, sale and
// trade-in values, the ship and module purchase checks, the storage filter,
// the engineer's answers, the service prices, the drone stepper and the
// packing of paint colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Convert.h"
#include "data/ShipPurposeType.h"
#include "system/ShipType.h"
#include "system/Save/Module.h"
#include "system/modules/BaseModule.h"
#include "system/modules/CargoDroneController.h"
#include "system/modules/CargoRack.h"
#include "system/modules/FighterHangar.h"
#include "system/modules/FuelTank.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"
#include "system/modules/ModuleUpgradeBoost.h"
#include "system/modules/Sensors.h"
#include "system/modules/Shields.h"
#include "ui/screens/DockRules.h"

namespace {

using R = DockRules;

// The price for one light year falls with distance, and a band's upper edge still belongs to it.
// For a base cost of 10000, 200 ly cost 10 each, 2000 in all; 200.5 ly cost 5.3 each, cut to 1062;
// and 1000.5 ly cost 4.3 each, 4302. The purpose scales the result: Combat pays 1800 where
// Multipurpose pays 1500, and Explorer 606 instead of 1010.
TEST(DockRules, ShipTransferTable) {
    const ShipPurposeType* multi = &ShipPurposeType::Multipurpose;
    struct Case {
        double ly;
        int32_t baseCost;
        const ShipPurposeType* purpose;
        int32_t price;
    };
    const std::vector<Case> cases = {
        {0, 10000, multi, 1010},       {150, 10000, multi, 1500},
        {200, 10000, multi, 2000},     {200.5, 10000, multi, 1062},
        {1000, 10000, multi, 5300},    {1000.5, 10000, multi, 4302},
        {150, 10000, &ShipPurposeType::Combat, 1800},
        {0, 10000, &ShipPurposeType::Explorer, 606},
        {50, 400, &ShipPurposeType::Freighter, 1485},
    };
    for (const Case& c : cases)
        EXPECT_EQ(R::ShipTransferCost(c.ly, c.baseCost, c.purpose), c.price) << c.ly << " ly, base " << c.baseCost;
}

// The bands end at 200 and 1000 ly as for ships, edges included. The first three rows fit 500 + ly
// x sqrt(mass) / 10: 150 ly with 16 t give 500 + 60. Further out the price does not simply rise
// with distance, as 2000 ly cost less than 1000.5.
TEST(DockRules, ModuleTransferTable) {
    struct Case {
        double ly, mass;
        int32_t cost;
    };
    const std::vector<Case> cases = {
        {0, 4, 500},      {150, 16, 560},    {200, 400, 900},   {200.1, 400, 712},
        {300, 25, 579},   {1000, 100, 530},  {1000.5, 100, 930}, {2000, 100, 860},
        {300, 25.9, 579},  // whole tonnes only
    };
    for (const Case& c : cases) EXPECT_EQ(R::ModuleTransferCost(c.ly, c.mass), c.cost) << c.ly << " ly, " << c.mass << " t";
}

TEST(DockRules, SaleAndTradeIn) {
    ShipType::Init();
    auto rack = Module::setModule(CargoRack::SecondD);
    const double price = CargoRack::SecondD->cost();
    ASSERT_GT(price, 0);
    // With a maximum of 100 the integrity reads as a percentage: 37.9 sells for 0.379 of the
    // price, cut to whole credits. The trade-in value in slot 9 is reduced in the same way but
    // keeps its fraction.
    rack->integrityMax = 100;
    struct Case {
        double integrity;
        int32_t sale;
    };
    for (const Case& c : std::vector<Case>{{100, engine::toInt32(price)}, {37.9, engine::toInt32(price * 0.379)}, {0, 0}}) {
        rack->integrity = c.integrity;
        EXPECT_EQ(R::ModuleSalePrice(*rack), c.sale) << c.integrity;
        EXPECT_DOUBLE_EQ(R::TradeInValue(*rack, 0), price) << "the hull slot trades in whole";
        EXPECT_DOUBLE_EQ(R::TradeInValue(*rack, 9), price * rack->integrityPercent());
    }
    // A maximum of 0 must not lead to a division by zero; such a module sells for nothing.
    rack->integrityMax = 0;
    EXPECT_EQ(R::ModuleSalePrice(*rack), 0);
}

TEST(DockRules, ShipPurchaseChecks) {
    using F = R::ShipBuyFigures;
    using X = R::ShipBuyRefusal;
    struct Case {
        F f;
        X refusal;
    };
    // Fields that a row does not name keep their defaults. Cargo that exactly fills the new hold
    // still fits. The old ship's resale value counts towards the price, so 400 + 600 pays 1000 and
    // 400 + 599 does not. The debug flag lifts the standing rule. In the last row a 32-bit sum
    // would wrap to 0 and refuse a purchase that is affordable.
    const std::vector<Case> cases = {
        {{.price = 1000, .balance = 1000, .cargoRoom = 40, .cargo = 40}, X::None},
        {{.price = 1000, .balance = 1000, .cargoRoom = 40, .cargo = 41}, X::Cargo},
        {{.price = 1000, .balance = 1000, .cargoRoom = 0, .cargo = 1}, X::Cargo},
        {{.price = 1000, .balance = 400, .resale = 600}, X::None},
        {{.price = 1000, .balance = 400, .resale = 599}, X::Money},
        {{.price = 1000, .balance = 4000, .standing = 9, .required = 10}, X::Faction},
        {{.price = 1000, .balance = 4000, .standing = 10, .required = 10}, X::None},
        {{.price = 1000, .balance = 4000, .standing = 0, .required = 10, .debug = true}, X::None},
        {{.price = 4294967295LL, .balance = 4294967295LL, .resale = 1}, X::None},  // no wrap
    };
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(R::CheckShipPurchase(cases[i].f), cases[i].refusal) << i;
    // A negative value is replaced by a fixed 20000, while 0 is a real value and stays 0.
    EXPECT_EQ(R::ResaleValue(-5), 20000);
    EXPECT_EQ(R::ResaleValue(0), 0);
    EXPECT_EQ(R::ResaleValue(7000), 7000);
    EXPECT_TRUE(R::CanKeepOldShip({.price = 10, .balance = 10}));
    // Keeping the old ship means that it is not sold, so its 50 credits cannot close the gap of 1.
    EXPECT_FALSE(R::CanKeepOldShip({.price = 10, .balance = 9, .resale = 50}));
}

TEST(DockRules, ModulePurchaseChecks) {
    using F = R::ModuleBuyFigures;
    using X = R::ModuleBuyRefusal;
    // The base order passes every check, with the price equal to the balance and the size equal to
    // the slot's maximum. Each row below changes as little as it needs, so a refusal can be traced
    // to that change.
    const F base{.slot = 9, .slotHoldsModule = true, .hull = 100, .hullMax = 100, .balance = 500, .tradeIn = 0,
                 .price = 500, .slotSizeMax = 3, .size = 3};
    struct Case {
        const char* what;
        F f;
        X refusal;
    };
    // `base` is copied before the change, so the rows do not affect one another.
    auto with = [&](auto change) {
        F f = base;
        change(f);
        return f;
    };
    // A single-copy module may replace the one in its own slot but not join one elsewhere.
    // Position 0 is a real slot here and must not be read as "not fitted". Credits are checked
    // before size, so an order failing both reports Credits. A gap under one credit is let
    // through: 499.5 passes for 500, but 100 + 399 is a whole credit short.
    const std::vector<Case> cases = {
        {"all in order, nothing left", base, X::None},
        {"a damaged hull blocks the hull slot", with([](F& f) { f.slot = 0; f.hull = 99; }), X::HullDamaged},
        {"and any hull entry", with([](F& f) { f.buysHull = true; f.hull = 99; }), X::HullDamaged},
        {"other slots ignore the hull", with([](F& f) { f.hull = 1; }), X::None},
        {"single copy fitted elsewhere",
         with([](F& f) { f.singleton = true; f.sameCategoryAt = 4; }), X::Singleton},
        {"single copy replaced in its own slot",
         with([](F& f) { f.singleton = true; f.sameCategoryAt = 9; }), X::None},
        {"single copy in slot 0 blocks an empty slot",
         with([](F& f) { f.singleton = true; f.sameCategoryAt = 0; f.slotHoldsModule = false; }), X::Singleton},
        {"the trade-in pays the gap", with([](F& f) { f.balance = 100; f.tradeIn = 400; }), X::None},
        {"one credit short", with([](F& f) { f.balance = 100; f.tradeIn = 399; }), X::Credits},
        {"a fraction short is still enough", with([](F& f) { f.balance = 499.5; }), X::None},
        {"size after credits", with([](F& f) { f.size = 4; f.balance = 0; }), X::Credits},
        {"too large", with([](F& f) { f.size = 4; }), X::Size},
    };
    for (const Case& c : cases) EXPECT_EQ(R::CheckModulePurchase(c.f), c.refusal) << c.what;

    EXPECT_TRUE(R::OfferStorage(500, 500, 10, false));
    EXPECT_FALSE(R::OfferStorage(499, 500, 10, false));
    EXPECT_FALSE(R::OfferStorage(500, 500, 0, false));
    EXPECT_FALSE(R::OfferStorage(500, 500, 10, true));
}

// Buyable takes a range of sizes, a flag for whether there is a ship, and the largest hangar its
// type holds, where -1 stands for none. A hangar of exactly that size is accepted. Without a ship
// the limit is not applied, so the hangar stays on offer.
TEST(DockRules, OfferAndCargoRack) {
    ShipType::Init();
    const BaseModule& hangar = *FighterHangar::FighterHangarFive;
    EXPECT_TRUE(R::Buyable(*Shields::SecondD, 1, 2, true, -1));
    EXPECT_FALSE(R::Buyable(*Shields::SecondD, 3, 6, true, -1));
    EXPECT_FALSE(R::Buyable(hangar, 1, 8, true, -1)) << "a type without a hangar";
    EXPECT_FALSE(R::Buyable(hangar, 1, 8, true, hangar.mClass - 1));
    EXPECT_TRUE(R::Buyable(hangar, 1, 8, true, hangar.mClass));
    EXPECT_TRUE(R::Buyable(hangar, 1, 8, false, -1)) << "no ship, no hangar check";

    auto rack = Module::setModule(CargoRack::SecondD);
    const int32_t cap = CargoRack::SecondD->capacity;
    // The second argument is the hold with the rack still fitted. Taking the rack out leaves 10
    // tonnes of room: 10 units of cargo fit and 11 block the removal. Other modules and an empty
    // slot change no cargo room and do not block.
    EXPECT_FALSE(R::RackRemovalBlocked(rack.get(), cap + 10, 10));
    EXPECT_TRUE(R::RackRemovalBlocked(rack.get(), cap + 10, 11));
    EXPECT_FALSE(R::RackRemovalBlocked(Module::setModule(Shields::SecondD).get(), 0, 50));
    EXPECT_FALSE(R::RackRemovalBlocked(nullptr, 0, 50));
}

TEST(DockRules, StorageFilter) {
    ShipType::Init();
    const ModuleType* opt = &ModuleType::Optional;
    // A main module is listed only under its own category restriction.
    const BaseModule& sensors = *Sensors::SecondD;
    ASSERT_EQ(sensors.type, &ModuleType::MainModule);
    EXPECT_FALSE(R::StorageListed(sensors, nullptr, &ModuleType::MainModule));
    EXPECT_TRUE(R::StorageListed(sensors, &ModuleSubType::Sensors, &ModuleType::MainModule));
    EXPECT_FALSE(R::StorageListed(sensors, &ModuleSubType::LifeSupport, &ModuleType::MainModule));
    EXPECT_TRUE(R::StorageListed(*Shields::SecondD, nullptr, &ModuleType::Optional));
    for (const BaseModule* e : BaseModule::Enum()) {
        // One military module is enough to show the rule, so the loop ends at the first it meets.
        if (e->type == &ModuleType::Military) {
            EXPECT_TRUE(R::StorageListed(*e, nullptr, opt)) << "military modules go into optional slots";
            EXPECT_FALSE(R::StorageListed(*e, nullptr, &ModuleType::Weapon));
            break;
        }
    }
    struct Place {
        std::string station;
        bool here, greyed;
    };
    for (const Place& p : std::vector<Place>{{"Dock", true, false}, {"none", true, false}, {"", true, true},
                                             {"Elsewhere", false, true}}) {
        EXPECT_EQ(R::StoredHere(p.station, "Dock"), p.here) << p.station;
        // A class of 2 lies within 1 to 3, so here the size does not grey the entry and the place
        // decides. The two checks after the loop turn this round: the place is fine, and a class
        // above the maximum or below the minimum greys the entry.
        EXPECT_EQ(R::StorageGreyed(2, 1, 3, p.station, "Dock"), p.greyed) << p.station;
    }
    EXPECT_TRUE(R::StorageGreyed(4, 1, 3, "Dock", "Dock"));
    EXPECT_TRUE(R::StorageGreyed(2, 3, 3, "none", "Dock"));
}

// The answers have an order of precedence: the top level, 25, comes first, then the player's
// limit, then the materials. The materials are looked up for the level to be made, not the present
// one, so level 5 asks for level 6. Changing to another kind begins again at level 1, whatever
// level was reached before.
TEST(DockRules, EngineerLevels) {
    using A = R::EngineerAnswer;
    // The inner lambdas capture by value because they are called after the outer one has returned;
    // a reference to its parameter would then be dangling.
    auto stock = [](bool have) { return [have](uint32_t) { return have; }; };
    auto bandsUpTo = [](uint32_t top) { return [top](uint32_t level) { return level <= top; }; };
    EXPECT_EQ(R::EngineerChoice(1, 1, 24, 25, stock(true)), A::AskNext);
    EXPECT_EQ(R::EngineerChoice(1, 1, 25, 30, stock(true)), A::TopLevel) << "the top comes before the limit";
    EXPECT_EQ(R::EngineerChoice(1, 1, 10, 10, stock(true)), A::Limit);
    EXPECT_EQ(R::EngineerChoice(1, 1, 5, 10, bandsUpTo(5)), A::NoMaterials) << "level 6 needs the next band";
    EXPECT_EQ(R::EngineerChoice(2, 1, 17, 5, bandsUpTo(5)), A::AskReplace) << "another kind starts at level 1";
    EXPECT_EQ(R::EngineerChoice(0, 3, 0, 0, bandsUpTo(1)), A::AskFirst) << "level 1 is always within the limit";
    EXPECT_EQ(R::EngineerChoice(0, 3, 0, 25, stock(false)), A::NoMaterials);
    EXPECT_EQ(R::EngineerChoice(2, 1, 3, 25, stock(false)), A::NoMaterials);
}

TEST(DockRules, RepairPrices) {
    // `share`: what the module adds to the full repair; `row`: its own row alone.
    struct Case {
        const char* what;
        int32_t slot;
        double price, condition;
        int32_t baseCost, share, row;
    };
    // The minimum of 10 applies to the share in the full repair and not to the module's own row: a
    // slight wear worth 2 adds 10 to the total but costs 2 alone. The hull counts three times in
    // the total, 450 against 150. An intact module adds nothing, not even the minimum.
    const std::vector<Case> cases = {
        {"cheap module at 90 %: the minimum charge, its row is free", 9, 4, 0.9, 0, 10, 0},
        {"hull at half: tripled in the full repair, not on its row", 0, 10000, 0.5, 0, 450, 150},
        {"a plain module at half", 5, 10000, 0.5, 0, 150, 150},
        {"intact costs nothing", 5, 10000, 1, 0, 0, 0},
        {"a hull entry of no price: the hull formula, its row is free", 0, 0, 0.5, 40000, 300, 0},
        {"no maximum: fully worn", 5, 100, 0, 0, 30, 30},
        {"a slight wear below the minimum", 3, 7500, 0.99, 0, 10, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(R::RepairPrice(c.slot, c.price, c.condition, c.baseCost), c.share) << c.what;
        EXPECT_EQ(R::RowRepairPrice(c.price, c.condition), c.row) << c.what;
    }
    // A total of 0 stays free, and anything from 1 to 99 is raised to 100.
    EXPECT_EQ(R::RepairTotal(0), 0);
    EXPECT_EQ(R::RepairTotal(1), 100);
    EXPECT_EQ(R::RepairTotal(99), 100);
    EXPECT_EQ(R::RepairTotal(100), 100);
    EXPECT_EQ(R::RepairTotal(450), 450);
}

TEST(DockRules, SupplyPrices) {
    ShipType::Init();
    // Find a weapon of size class 3 to price by the table's example.
    const BaseModule* gun = nullptr;
    // The loop keeps the last match. At least 100 rounds are needed so that the 50 set below leave
    // some to buy, and the test must stop if no such weapon exists, since the pointer is used
    // next.
    for (const BaseModule* e : BaseModule::Enum())
        if (e->type == &ModuleType::Weapon && e->mClass == 3 && e->fullAmmo >= 100) gun = e;
    ASSERT_TRUE(gun);
    auto m = Module::setModule(gun);
    const int32_t full = gun->fullAmmo;
    m->ammo = 20;
    m->totalAmmo = 30;
    // Missing rounds are full less both counters, 20 + 30. A round costs at least 1 credit, and
    // the size class 3 multiplies it. With 100 rounds at a cost of 0.5 this would be 50 x 1 x 3 =
    // 150.
    const int32_t expect = engine::toInt32((full - 50) * std::max(1.0, gun->ammoCost) * 3);
    EXPECT_EQ(R::SupplyCost(*m, false), expect);
    EXPECT_EQ(m->ammo, 20) << "pricing changes no counter";
    // With `true` the call carries out the resupply instead of pricing it: it returns 0, fills the
    // stock and empties the loaded counter.
    EXPECT_EQ(R::SupplyCost(*m, true), 0);
    EXPECT_EQ(m->totalAmmo, full);
    EXPECT_EQ(m->ammo, 0);

    auto hangar = Module::setModule(FighterHangar::FighterHangarFive);
    const int32_t fighters = FighterHangar::FighterHangarFive->fullAmmo;
    hangar->ammo = 2;
    // Together the counters hold one fighter more than the hangar takes, so the returned stock
    // must be held at the full number. Unlike for the gun, the counters change here even when only
    // a price is asked.
    hangar->totalAmmo = fighters - 1;
    EXPECT_EQ(R::SupplyCost(*hangar, false), 0) << "fighters out go back into stock";
    EXPECT_EQ(hangar->ammo, 0);
    EXPECT_EQ(hangar->totalAmmo, fighters);

    auto drones = Module::setModule(CargoDroneController::FirstD);
    drones->ammo = drones->totalAmmo = CargoDroneController::FirstD->fullAmmo;
    EXPECT_EQ(R::SupplyCost(*drones, true), 0);
    EXPECT_EQ(drones->ammo, CargoDroneController::FirstD->fullAmmo) << "drones are filled on every resupply";
}

TEST(DockRules, FuelAndDrones) {
    // The arguments are the tank's capacity and the fuel in it: 6 missing units at 10 credits make
    // 60.
    EXPECT_DOUBLE_EQ(R::FuelPrice(10, 4), 60);
    EXPECT_DOUBLE_EQ(R::FuelPrice(10, 10), 0);
    struct Case {
        double asked, balance;
        int32_t free, bought;
    };
    // A drone costs 100 credits, and the smallest of the wish, the affordable number and the free
    // places is bought: 350 credits pay for 3 of 5. A negative number of free places counts as
    // none.
    for (const Case& c : std::vector<Case>{{5, 350, 2, 2}, {5, 350, 9, 3}, {5, 9999, 9, 5}, {0, 9999, 9, 0},
                                            {5, 99, 9, 0}, {5, 9999, -3, 0}})
        EXPECT_EQ(R::DronesToBuy(c.asked, c.balance, c.free), c.bought) << c.asked << " " << c.balance << " " << c.free;
}

// The stepper remembers the time of the last change and the length of the run. The opening change
// does not count towards the run, so the step grows at steps[10], one later than in
// BuySellScreen::NextStep. A gap of 100 ends the run and one of 99 does not; the final step is
// still 1 because the new run has just begun.
TEST(DockRules, AcceleratingStepper) {
    R::Stepper s;
    std::vector<int32_t> steps;
    double t = 1000;
    steps.push_back(s.change(t));  // the first change of a run
    for (int i = 0; i < 25; ++i) steps.push_back(s.change(t += 50));
    EXPECT_EQ(steps[0], 1);
    EXPECT_EQ(steps[9], 1);
    EXPECT_EQ(steps[10], 4);
    EXPECT_EQ(steps[19], 4);
    EXPECT_EQ(steps[20], 7);
    EXPECT_EQ(s.change(t += 100), 1) << "a pause starts again";
    EXPECT_EQ(s.change(t += 99), 1);
}

TEST(DockRules, PaintPacking) {
    // The arguments are red, green, blue and alpha, but alpha goes into the top byte: 128 becomes
    // 0x80.
    EXPECT_EQ(R::PackColor(255, 0, 0, 128), 0x80FF0000u);
    EXPECT_EQ(R::PackColor(127.9, 1, 2, 255), 0xFF7F0102u) << "fractions are truncated";
    // A palette pick: the swatch alpha 0.75 gives the byte 192.
    EXPECT_EQ(R::AlphaSliderValue(R::kPaletteAlpha), 192);
    EXPECT_EQ(R::ShipColorWord(0x669900, 0.75), 0xC0669900u);
    // An alpha of 1 packs to a top byte of 0, which loads as opaque again.
    EXPECT_EQ(R::ShipColorWord(0x336666, 1.0), 0x00336666u);
    EXPECT_DOUBLE_EQ(R::LoadedAlpha(0x00336666u), 1.0);
    EXPECT_DOUBLE_EQ(R::LoadedAlpha(0x80FF0000u), 0.5);
    // Alpha is scaled by 256 and not 255, so opaque gives 256, one more than a byte holds. That is
    // why the packed word above ends up with a top byte of 0. The highest value that survives
    // packing as itself is 255 / 256.
    EXPECT_EQ(R::AlphaSliderValue(1.0), 256);
    EXPECT_EQ(R::AlphaSliderValue(255 / 256.0), 255);
}

TEST(DockRules, ParameterValues) {
    // Never upgraded: only floored to two decimals, on the double value.
    EXPECT_DOUBLE_EQ(R::AddUpgradeBoost(nullptr, "mass", 0.125), 0.12);
    // Rounding goes down and not towards zero, so -1.234 becomes -1.24. The double's own error
    // shows as well: 0.29 x 100 is just under 29 and gives 0.28, and 2.3 gives 2.29.
    EXPECT_DOUBLE_EQ(R::AddUpgradeBoost(nullptr, "mass", -1.234), -1.24);
    EXPECT_DOUBLE_EQ(R::AddUpgradeBoost(nullptr, "reg", 0.29), 0.28);
    EXPECT_DOUBLE_EQ(R::AddUpgradeBoost(nullptr, "reg", 2.3), 2.29);
    // Most deltas multiply: 20 x (1 - 0.2) = 16. The shield strength is divided instead, 4 / 1.25
    // = 3.2. The boost to shipMassOptimal leaves "maxShipMass" at 7.
    ModuleUpgradeBoost b;
    b.mass = -0.2;
    b.shieldStrength = 0.25;
    b.shipMassOptimal = 5;
    EXPECT_DOUBLE_EQ(R::AddUpgradeBoost(&b, "mass", 20), 16);
    EXPECT_DOUBLE_EQ(R::AddUpgradeBoost(&b, "shieldStrength", 4), 3.2) << "the delta divides";
    EXPECT_DOUBLE_EQ(R::AddUpgradeBoost(&b, "maxShipMass", 7), 7);

    struct Case {
        std::string name;
        double value;
        double old;
        bool hasOld;
        std::string text;
        uint32_t colour;
    };
    // An old value of 0 cannot be divided by, and the change is shown as +100%. Which direction is
    // better depends on the name: more damage is good, more mass or power draw is bad. The
    // percentage is rounded, so 15 to 12.5, a change of -16.7, shows -17%. Without an old value
    // there is no percentage and the colour is neutral.
    const std::vector<Case> cases = {
        {"damage", 5, 0, true, "5 (+100%)", R::kBetter},
        {"mass", 5, 0, true, "5 (+100%)", R::kWorse},
        {"damage", 10, 10, true, "10 (0%)", R::kNeutral},
        {"powerDraw", 1.5, 2, true, "1.5 (-25%)", R::kBetter},
        {"damage", 12.5, 15, true, "12.5 (-17%)", R::kWorse},
        {"damage", 12.345, 0, false, "12.345", R::kNeutral},
    };
    for (const Case& c : cases) {
        const auto got = R::CompareNumber(c.name, c.value, c.hasOld ? &c.old : nullptr, nullptr, "");
        EXPECT_EQ(got.text, c.text) << c.name << " " << c.value;
        EXPECT_EQ(got.colour, c.colour) << c.name << " " << c.value;
    }
    EXPECT_EQ(R::CompareNumber("mass", 3, nullptr, nullptr, " t").text, "3 t");
}

} // namespace
