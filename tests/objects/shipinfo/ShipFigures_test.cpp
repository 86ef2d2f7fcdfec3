// The figures of fitted ships against the formulas worked by hand, and the
// running operations on them: pips, hull share, jump, charges, weapon lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "objects/Ships/PlayerFigures.h"
#include "support/NamedPlayer.h"
#include "objects/Ships/ShipInfo.h"
#include "system/ShipType.h"
#include "system/Events.h"
#include "system/MathE.h"
#include "system/Save/CargoData.h"
#include "system/Save/Module.h"
#include "system/Save/Save.h"
#include "system/modules/CargoRack.h"
#include "system/modules/ChaffLauncher.h"
#include "system/modules/DeepSpaceDrive.h"
#include "system/modules/DeepSpaceDriveBooster.h"
#include "system/modules/ExperimentalModule2.h"
#include "system/modules/FuelTank.h"
#include "system/modules/Hull.h"
#include "system/modules/HullReinforcement.h"
#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/Fitting/ModuleUpgrades.h"
#include "system/Fitting/Modules.h"
#include "system/modules/PlanetScanner.h"
#include "system/modules/PowerDistributor.h"
#include "system/modules/Sensors.h"
#include "system/modules/ShieldCellBank.h"
#include "system/modules/Shields.h"
#include "system/modules/ShieldsBooster.h"
#include "system/modules/Thrusters.h"

namespace {

// The slots and the figures point at each other, so the slots are built first and get their back
// pointer afterwards. As the later member, info is destroyed before the slots it points to.
struct FittedShip {
    explicit FittedShip(const ShipType* t, const PlayerFigures* player = nullptr)
        : type(t), slots(std::make_unique<Modules>(*t)) {
        info = std::make_unique<ShipInfo>(slots.get(), t, player);
        slots->info = info.get();
        // The fuel weighs on the speed, so the tank is filled before the figures are worked out
        // again.
        info->Fuel(info->FuelMax());
        info->recalc(false, false);
    }
    const ShipType* type;
    std::unique_ptr<Modules> slots;
    std::unique_ptr<ShipInfo> info;
};

// The slot must hold a module. The result is null when its type is not a K, and the callers here
// use it unchecked, so a test has to name the right class for the slot.
template <class K>
const K* entry(const Modules& m, int32_t slot) {
    return dynamic_cast<const K*>(m.at(slot)->Type());
}

// The expected figures, worked from the formulas on the fitted entries.
struct Expected {
    double hullMax, shieldMax, shieldReg, shieldRegBroken, speedMax, speedMaxEmpty, massTotal, jump, armour;
    int32_t sensors, planetScanner;
};

// Reads the fuel and cargo the ship has now, so it agrees with ShipInfo only if nothing changed
// since the last recalc. Hull, thrusters, drive, tank and sensors must be fitted; the shield
// generator and planet scanner may be absent.
Expected work(const FittedShip& f) {
    const Modules& m = *f.slots;
    const ShipType& t = *f.type;
    Expected e{};
    const double M = t.mass;
    const auto* hull = entry<Hull>(m, 0);
    double h = M * (1 + hull->massMultiplier);
    // The hull mass stays within 0.8 and 2 times the ship's mass. With M = 100, a multiplier of
    // 1.5 gives 250, cut to 200, and one of -0.5 gives 50, raised to 80.
    h = std::min(std::max(h, 0.8 * M), 2 * M);
    e.hullMax = t.hull * (1 + hull->hull);
    // Reinforcements add plain points after the hull's percentage, so the percentage does not
    // apply to them.
    for (int32_t i = 0; i < m.size(); ++i)
        if (m.at(i) && m.at(i)->Type()->category == &ModuleSubType::HullReinforcement)
            e.hullMax += entry<HullReinforcement>(m, i)->hull;
    const int32_t sid = m.GetModulesIndexByCategory(&ModuleSubType::Shields);
    // Without a generator the three shield figures keep the zeros they were initialised with.
    if (sid >= 0) {
        const auto* S = entry<Shields>(m, sid);
        const double base = t.shields * (MathE::erf(S->optimalMass * 1.0228 / M) * 0.53821 - 0.0588 * S->decr_koef + 0.56377) *
                            (1 + m.at(sid)->upgrade.shieldStrength);
        double b = 0;
        for (int32_t i = 0; i < m.size(); ++i)
            if (m.at(i) && m.at(i)->Type()->category == &ModuleSubType::ShieldsBooster)
                b += entry<ShieldsBooster>(m, i)->boostPercent;
        // Booster percentages are summed and applied once: two of 10 give 20 percent more, not 21.
        e.shieldMax = base + base * b / 100;
        e.shieldReg = S->reg * (1 + m.at(sid)->upgrade.reg);
        e.shieldRegBroken = S->reg_broken * (1 + m.at(sid)->upgrade.reg_broken);
    }
    const auto* thr = entry<Thrusters>(m, 2);
    const double o = thr->shipMassOptimal * (1 + m.at(2)->upgrade.shipMassOptimal);
    // A grade multiplier of 1 gives a factor of 1, and each further point adds 1/35, so 36 gives
    // 2.
    const double grade = thr->grade->_gradeMultiplier / 35.0 + 1 - 1 / 35.0;
    const double fuel = m.at(6)->fuel;
    const double cargo = f.info->cargo->cargoTotal();
    // Speed falls with the square root of the load: four times the mass halves it, down to the
    // floor of 0.5. The mass here is hull, cargo and fuel; the weight of the other modules does
    // not count.
    e.speedMax = std::max(t.speedMax * std::sqrt(o / (h + cargo + fuel)) * 0.0165 * grade, 0.5);
    e.speedMaxEmpty = std::max(t.speedMax * std::sqrt(o / h) * 0.0165 * grade, 0.5);
    e.massTotal = h;
    // Module weights enter here, with their upgrades, but cargo and fuel stay out and are added
    // separately where the jump needs them.
    for (int32_t i = 0; i < m.size(); ++i)
        if (const Module* x = m.at(i)) e.massTotal += x->Type()->mass * (1 + x->upgrade.mass);
    const auto* D = entry<DeepSpaceDrive>(m, 4);
    const double F = D->maxFuel * (1 + m.at(4)->upgrade.maxFuel);
    const double O = D->optimalMass * (1 + m.at(4)->upgrade.optimalMass);
    // Uses the tank's capacity, not the fuel in it, so a ship with an empty tank has the same
    // full-tank range.
    e.jump = O / (e.massTotal + entry<FuelTank>(m, 6)->tank + cargo) *
             std::pow(F / D->subClassMultiplier * 1000, 1 / D->classConstant);
    e.armour = 11.25 / t.hullRating + 0.55;
    const int32_t sens = m.GetModulesIndexByCategory(&ModuleSubType::Sensors);
    // The cast drops the fraction, as the figure in ShipInfo is a whole number.
    e.sensors = static_cast<int32_t>(entry<Sensors>(m, sens)->distance * (1 + m.at(sens)->upgrade.distance));
    const int32_t ps = m.GetModulesIndexByCategory(&ModuleSubType::PlanetScanner);
    e.planetScanner = ps >= 0 ? static_cast<int32_t>(entry<PlanetScanner>(m, ps)->scanDist) : 50;
    return e;
}

// Tests start without a save. The one that needs a save sets its own, and TearDown drops it along
// with the listeners, which capture locals of the test.
class ShipFigures : public ::testing::Test {
protected:
    void SetUp() override {
        ShipType::Init();
        ModuleUpgrades::MakeUpgrades();
        engine::Bus::reset();
        Save::current = nullptr;
    }
    void TearDown() override {
        engine::Bus::reset();
        Save::current = nullptr;
    }
};

TEST_F(ShipFigures, FittedShipsMatchTheFormulas) {
    auto ion = std::make_unique<FittedShip>(ShipType::ION);

    // A Vertex with a military hull, hull reinforcement, a shield booster,
    // upgraded thrusters and sensors, and cargo in the hold.
    auto vertex = std::make_unique<FittedShip>(ShipType::VERTEX);
    {
        Modules& m = *vertex->slots;
        m.AddToSlotNew(Hull::Military, 0);
        // The call returns the slot it chose, and 19 is asserted so that a different choice stops
        // the test here. The later slot numbers rely on this layout.
        ASSERT_EQ(m.AddToRandomSlot(HullReinforcement::SecondE), 19);
        m.AddToSlotNew(ShieldsBooster::BoosterE, 12);
        m.at(2)->upgradeType(1); // ThrustClean: shipMassOptimal +0.28 at 25
        // The level scales the bonus in proportion to 25: level 10 gives 0.28 x 10 / 25 = 0.112.
        m.at(2)->level(10);
        m.at(7)->upgradeType(2); // SensorsRange: distance +0.75, mass +1 at 25
        m.at(7)->level(25);
        m.at(20)->upgradeType(2); // ShieldsReg: reg and reg_broken +0.5 at 25
        m.at(20)->level(5);
        vertex->info->cargo->AddCargoByName("Gold", 6);
        // Takes in the upgrades and the cargo set above; without it the figures could lag behind
        // what work reads.
        vertex->info->recalc(false, false);
        EXPECT_DOUBLE_EQ(m.at(2)->upgrade.shipMassOptimal, 0.28 * 10 / 25);
        EXPECT_DOUBLE_EQ(m.at(7)->upgrade.distance, 0.75);
        EXPECT_DOUBLE_EQ(m.at(20)->upgrade.reg, 0.5 * 5 / 25);
    }

    // A Falcon without its shield generator and with an empty tank.
    auto falcon = std::make_unique<FittedShip>(ShipType::FALCON);
    falcon->slots->Remove(25);
    falcon->info->Fuel(0);
    falcon->info->recalc(false, false);

    for (FittedShip* f : {ion.get(), vertex.get(), falcon.get()}) {
        const ShipInfo& i = *f->info;
        // Worked after the last recalc and before any further change, so both sides see the same
        // fuel, cargo and modules.
        const Expected e = work(*f);
        SCOPED_TRACE(f->type->_typeName);
        EXPECT_DOUBLE_EQ(i.HullMax, e.hullMax);
        // The ships were never damaged, so the hull must have followed its maximum up to full.
        EXPECT_DOUBLE_EQ(i.Hull(), e.hullMax);
        EXPECT_DOUBLE_EQ(i.ShieldMax, e.shieldMax);
        EXPECT_DOUBLE_EQ(i.ShieldReg, e.shieldReg);
        EXPECT_DOUBLE_EQ(i.ShieldRegBroken, e.shieldRegBroken);
        EXPECT_DOUBLE_EQ(i.SpeedMax, e.speedMax);
        EXPECT_DOUBLE_EQ(i.SpeedMaxEmpty, e.speedMaxEmpty);
        EXPECT_DOUBLE_EQ(i.Acceleration, e.speedMax / 4.5);
        EXPECT_DOUBLE_EQ(i.DeAcceleration, e.speedMax / 4.5 / 1.1);
        // The same as a tenth of the top speed.
        EXPECT_DOUBLE_EQ(i.Rotation, e.speedMax / 600 * 60);
        EXPECT_DOUBLE_EQ(i.MassTotal, e.massTotal);
        EXPECT_DOUBLE_EQ(i.JumpMaxFullFuel, e.jump);
        EXPECT_DOUBLE_EQ(i.armorStrenght, e.armour);
        EXPECT_EQ(i.SensorsDistance, e.sensors);
        EXPECT_EQ(i.PlanetScannerDistance, e.planetScanner);
        EXPECT_DOUBLE_EQ(i.AfterburnerPowerRequements, f->type->MinBoostEnergy * 0.99);
        // A coefficient of 1 gives 1; at 0 half of the heating would remain.
        EXPECT_DOUBLE_EQ(i.TemperatureIncrease, entry<Hull>(*f->slots, 0)->thermalResistKoef * 0.5 + 0.5);
        EXPECT_DOUBLE_EQ(i.SpeedMaxWithPriority, e.speedMax * 1.1); // two engine pips
        EXPECT_DOUBLE_EQ(i.ShieldsPipDmgKoefDecrease, 0.7);        // three systems pips
        EXPECT_EQ(i.PowerPlantBoost, 0);
        EXPECT_EQ(i.scannerPirateDist, 0);
        EXPECT_EQ(i.scannerCargoDist, 0);
        EXPECT_EQ(i.scannerPhaseDist, 0);
    }
    // Ion by the numbers: 110 hull points on a light hull, armour 11.25 / 20 + 0.55.
    EXPECT_EQ(ion->info->HullMax, 110);
    EXPECT_DOUBLE_EQ(ion->info->armorStrenght, 1.1125);
    // The 30 percent applies to the 126 base points alone: 163.8 + 150 = 313.8. Applied to the sum
    // it would be 358.8.
    EXPECT_DOUBLE_EQ(vertex->info->HullMax, 126 * 1.3 + 150);
    // Without a shield generator: no shield, reads broken, ignores writes.
    EXPECT_EQ(falcon->info->Shield(), 0);
    EXPECT_TRUE(falcon->info->ShieldIsBroken());
    // Both writes try to bring the missing shield back: points in the first, the broken flag in
    // the second. The reads below must not change.
    falcon->info->Shield(10);
    falcon->info->ShieldIsBroken(false);
    EXPECT_EQ(falcon->info->Shield(), 0);
    EXPECT_TRUE(falcon->info->ShieldIsBroken());
}

TEST_F(ShipFigures, SpeedFloorRangesAndFallbacks) {
    FittedShip f(ShipType::ION);
    // A load this heavy drives the square root term far below 0.5, so the floor is what remains.
    f.info->cargo->AddCargoByName("Gold", 1000000);
    f.info->recalc(false, false);
    EXPECT_EQ(f.info->SpeedMax, 0.5);
    f.slots->Remove(13); // the planet scanner
    f.slots->Remove(7, false);
    f.info->recalc(false, false);
    // Missing sensors leave a short range instead of none, and they do not stop the recalculation,
    // unlike a broken main slot.
    EXPECT_EQ(f.info->SensorsDistance, 40);
    EXPECT_EQ(f.info->PlanetScannerDistance, 50);
    // An index of -1 stands for a module that is not fitted, since 0 is a valid slot.
    EXPECT_EQ(f.info->ChaffIndex, -1);
    EXPECT_EQ(f.info->FuelScoopIndex, -1);
    // A switched-off scanner still gives its range.
    f.slots->AddToSlotNew(PlanetScanner::D, 13);
    f.slots->at(13)->IsOnManual(false);
    f.info->recalc(false, false);
    EXPECT_EQ(f.info->PlanetScannerDistance, static_cast<int32_t>(PlanetScanner::D->scanDist));
}

TEST_F(ShipFigures, HullShareWhenTheMaximumChanges) {
    struct Case {
        double before; // hull points before, of a maximum of 110
        bool keep;
        double after;  // after the maximum rose by 80 (a reinforcement)
    } cases[] = {
        {55, false, 95},   // half stays half
        {55, true, 55},    // kept
        {0, false, 190},   // exactly 0 counts as a full share
        {110, false, 190},
    };
    for (const Case& c : cases) {
        // A new ship for each case, because the reinforcement raises the maximum for good.
        FittedShip f(ShipType::ION);
        f.info->Hull(c.before);
        // Written straight into the slot, so the maximum changes only in the recalc below and
        // c.keep decides what happens to the points.
        f.slots->ModulesBlocks[14] = Module::setModule(HullReinforcement::FirstE);
        // Half of 110 is a share of 0.5, and 0.5 x 190 = 95; with keep the 55 points stay as they
        // are.
        f.info->recalc(c.keep, false);
        EXPECT_EQ(f.info->HullMax, 190);
        EXPECT_DOUBLE_EQ(f.info->Hull(), c.after) << c.before << (c.keep ? " kept" : "");
        // The hull module carries the same maximum as the figures, so its own share of integrity
        // stays right.
        EXPECT_EQ(f.slots->at(0)->integrityMax, 190);
    }
    // A maximum that does not change leaves a hull at 0 as it is.
    FittedShip f(ShipType::ION);
    // The rule that 0 counts as a full share applies only when the maximum moves. Otherwise each
    // plain recalc would restore a destroyed hull.
    f.info->Hull(0);
    f.info->recalc(false, false);
    EXPECT_EQ(f.info->Hull(), 0);
    // keepIntegrity never leaves more points than the new maximum.
    f.info->Hull(110);
    f.slots->ModulesBlocks[0] = Module::setModule(Hull::Light);
    // Sets the module directly to more points than the ship can have, so that only the recalc can
    // bring them down to 110.
    f.slots->at(0)->integrity = 500;
    f.info->recalc(true, false);
    EXPECT_EQ(f.info->Hull(), 110);
}

TEST_F(ShipFigures, PowerPipTableAndMoves) {
    FittedShip f(ShipType::ION);
    Modules& m = *f.slots;
    ShipInfo& i = *f.info;
    struct Pip {
        double pips, speed, damage;
    } table[] = {{0, 1.0, 1.0}, {1, 1.0, 1.0}, {2, 1.1, 0.9}, {3, 1.2, 0.7}, {4, 1.3, 0.5}, {5, 1.0, 1.0}};
    // Both lines get the same value so that one loop covers both getters. The total is no valid
    // distribution here, which the getters do not look at. A value of 5 lies outside the table and
    // gives the neutral 1.
    for (const Pip& p : table) {
        m.powerEngPrior = p.pips;
        m.powerSysPrior = p.pips;
        EXPECT_EQ(i.GetSpeedPipKoefIncrease(), p.speed) << p.pips;
        EXPECT_EQ(i.GetShieldsPipDmgKoefDecrease(), p.damage) << p.pips;
    }
    struct Move {
        double w, s, e; // before
        char line;      // 'w', 's' or 'e'
        double W, S, E; // after
    } moves[] = {
        {1, 3, 2, 'e', 1, 2, 3}, {1, 2, 3, 'e', 1, 1, 4}, {1, 1, 4, 'e', 1, 1, 4},
        {2, 2, 2, 's', 1, 3, 2}, {2, 2, 2, 'w', 3, 1, 2}, {1, 1, 4, 'w', 2, 1, 3},
        {1, 4, 1, 's', 1, 4, 1}, {2, 1, 3, 's', 2, 2, 2}, {4, 1, 1, 'e', 3, 1, 2},
    };
    // Each move keeps the sum at 6 and every line between 1 and 4. The pip comes from the fuller
    // of the other two lines: 2, 1, 3 with 's' takes it from the engines and gives 2, 2, 2. From
    // 2, 2, 2 a tie is broken too: 's' takes from the weapons and 'w' from the systems. A line
    // already at 4 changes nothing.
    for (const Move& mv : moves) {
        m.powerWepPrior = mv.w;
        m.powerSysPrior = mv.s;
        m.powerEngPrior = mv.e;
        if (mv.line == 'w') i.addPowerPriorityWeapons();
        else if (mv.line == 's') i.addPowerPrioritySystem();
        else i.addPowerPriorityEngines();
        EXPECT_EQ(m.powerWepPrior, mv.W) << mv.w << mv.s << mv.e << mv.line;
        EXPECT_EQ(m.powerSysPrior, mv.S) << mv.w << mv.s << mv.e << mv.line;
        EXPECT_EQ(m.powerEngPrior, mv.E) << mv.w << mv.s << mv.e << mv.line;
        // No recalc was called: the move itself has to refresh the figures that depend on pips.
        EXPECT_DOUBLE_EQ(i.SpeedMaxWithPriority, i.SpeedMax * i.GetSpeedPipKoefIncrease());
        EXPECT_EQ(i.ShieldsPipDmgKoefDecrease, i.GetShieldsPipDmgKoefDecrease());
    }
    // Fill ratios of the stores, within 0 and 1.
    const auto* d = entry<PowerDistributor>(m, 3);
    // Overfilled, negative and ordinary values in turn: 1.5 is cut to 1, -3 raised to 0, and a
    // quarter passes unchanged.
    m.powerSys = d->powerCapacitySys * 1.5;
    EXPECT_EQ(i.PowerSystem(), 1);
    m.powerWep = -3;
    EXPECT_EQ(i.PowerWeapons(), 0);
    m.powerEng = d->powerCapacityEng * 0.25;
    EXPECT_DOUBLE_EQ(i.PowerEngines(), 0.25);
}

TEST_F(ShipFigures, ExternalChargesAndWeaponLists) {
    FittedShip f(ShipType::VERTEX);
    Modules& m = *f.slots;
    ShipInfo& i = *f.info;
    m.ModulesBlocks[12] = Module::setModule(ChaffLauncher::ChaffE);
    m.ModulesBlocks[13] = Module::setModule(ChaffLauncher::ChaffE);
    Module& first = *m.at(12);
    Module& second = *m.at(13);
    const int32_t F = ChaffLauncher::ChaffE->fullAmmo;
    // The wanted numbers below are worked for a full load of 5, so a change in the table entry
    // stops the test here.
    ASSERT_EQ(F, 5);
    struct Case {
        int32_t ammo1, total1, pack1, ammo2, total2;
        bool fired;
        int32_t wantAmmo1, wantTotal1, wantAmmo2, wantTotal2;
    } cases[] = {
        // Empty launcher with a reserve below one pack: loads all 5, fires one.
        {0, 5, 100, 0, 0, true, 4, 0, 0, 0},
        // Last loaded charge fired; the reserve is cut to the full load of 5, then one pack of 2 is loaded.
        {1, 300, 2, 0, 0, true, 2, 3, 0, 0},
        // The same with a pack larger than the reserve: all of it is loaded.
        {1, 300, 100, 0, 0, true, 5, 0, 0, 0},
        // The first has nothing; the second fires.
        {0, 0, 100, 3, 0, true, 0, 0, 2, 0},
        {0, 0, 100, 0, 0, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Every case overwrites the charges of both launchers, so one pair serves them all and
        // nothing carries over.
        first.ammo = c.ammo1;
        first.totalAmmo = c.total1;
        first.ammoPack = c.pack1;
        second.ammo = c.ammo2;
        second.totalAmmo = c.total2;
        // Launchers are tried in slot order and one call fires a single charge. The second is left
        // untouched as long as the first has something loaded or in reserve.
        EXPECT_EQ(i.ActivateExternal(&ModuleSubType::ChaffLauncher), c.fired);
        EXPECT_EQ(first.ammo, c.wantAmmo1);
        EXPECT_EQ(first.totalAmmo, c.wantTotal1);
        EXPECT_EQ(second.ammo, c.wantAmmo2);
        EXPECT_EQ(second.totalAmmo, c.wantTotal2);
        // Only loaded charges are counted, not the reserves, and the count must be current right
        // after firing.
        EXPECT_EQ(i.chaffCount, first.ammo + second.ammo);
    }

    // Recount: a bank with nothing loaded and 3 in reserve loads one.
    m.ModulesBlocks[19] = Module::setModule(ShieldCellBank::FirstD);
    m.at(19)->ammo = 0;
    m.at(19)->totalAmmo = 3;
    // Besides counting, this moves a charge from the reserve into an empty bank. cellsCount is
    // what is loaded and cellsCountT the reserve, so 1 + 2 still make the 3 it began with.
    i.RecalcAmmo();
    EXPECT_EQ(i.cellsCount, 1);
    EXPECT_EQ(i.cellsCountT, 2);
    EXPECT_EQ(m.at(19)->ammo, 1);
    EXPECT_EQ(m.at(19)->totalAmmo, 2);

    // Weapon slots by size (Vertex: sizes 1, 1, 2, 2).
    i.recalc(false, false);
    // The outer index is the slot size less one, and the inner lists hold slot numbers, the first
    // weapon being in slot 8.
    EXPECT_EQ(i.weaponIDs(), (std::vector<std::vector<uint32_t>>{{8, 9}, {10, 11}}));
    EXPECT_EQ(i._weaponIDsStraight, (std::vector<uint32_t>{8, 9, 10, 11}));
    // The group for size 1 stays as an empty list, because leaving it out would shift the larger
    // sizes to the wrong index.
    FittedShip hawk(ShipType::HAWK); // weapons {0, 2, 1}: no size-1 slot
    EXPECT_EQ(hawk.info->weaponIDs(), (std::vector<std::vector<uint32_t>>{{}, {8, 9}, {10}}));
    EXPECT_EQ(i.MiningLaserID(), -1);

    // Cargo capacity of the racks.
    int32_t racks = 0;
    for (const BaseModule* e : m.GetModulesByCategory(&ModuleSubType::CargoRack))
        racks += dynamic_cast<const CargoRack*>(e)->capacity;
    EXPECT_EQ(i.fullCargo(), racks);
    // Guards the comparison above from passing as 0 against 0 on a ship with no racks.
    EXPECT_GT(racks, 0);
}

TEST_F(ShipFigures, JumpRangeFuelCostAndBoosters) {
    NamedPlayer player;   // someone else's ship: it reads the player's neutron charge
    FittedShip f(ShipType::VERTEX, &player);
    ShipInfo& i = *f.info;
    Modules& m = *f.slots;
    const double range = i.JumpMaxFullFuel;
    const auto* D = entry<DeepSpaceDrive>(m, 4);
    // CalcJump sets FuelJump to 0 when the cost is more than the fuel in the tank, so 0 here means
    // out of reach, not free.
    auto orZero = [&](double cost) { return cost > i.Fuel() ? 0 : cost; };
    // The return value is the range for the given fuel, whatever the distance. The distance only
    // sets FuelJump, which is the drive's maxFuel raised to distance / range: half the range gives
    // the exponent 0.5.
    EXPECT_DOUBLE_EQ(i.CalcJump(i.FuelMax(), range / 2), range);
    EXPECT_DOUBLE_EQ(i.FuelJump, orZero(std::pow(D->maxFuel, 0.5)));
    // Longer than the range, no overcharge: exponent above 1, and 0 when above the fuel left.
    i.CalcJump(i.FuelMax(), range * 3);
    EXPECT_DOUBLE_EQ(i.FuelJump, orZero(std::pow(D->maxFuel, 3.0)));
    // A neutron charge divides the distance by 5.
    player.charge = 1;
    // A distance equal to the range would have the exponent 1; divided by 5 it becomes 0.2.
    i.CalcJump(i.FuelMax(), range);
    EXPECT_DOUBLE_EQ(i.FuelJump, orZero(std::pow(D->maxFuel, 0.2)));
    player.charge = 0;

    // A running drive booster adds its range; a switched-off one does not.
    m.usePowerLimit = false;
    m.AddToSlotNew(DeepSpaceDriveBooster::ThirdC, 21);
    // Read without a recalc in between: AddToSlotNew has already brought the figures up to date.
    // The manual switch below is followed by an explicit one.
    EXPECT_EQ(i.dsdBoost, DeepSpaceDriveBooster::ThirdC->jumpRange);
    m.at(21)->IsOnManual(false);
    i.recalc(false, false);
    EXPECT_EQ(i.dsdBoost, 0);

    // Without a drive: 0, and the full-tank range is left alone.
    const double before = i.JumpMaxFullFuel;
    m.Remove(4, false);
    EXPECT_EQ(i.CalcJump(i.FuelMax(), -1), 0);
    // The stored range keeps its last value, so a caller must go by the returned 0 to learn that
    // the ship cannot jump.
    EXPECT_EQ(i.JumpMaxFullFuel, before);
}

TEST_F(ShipFigures, ThePlayersHullOverchargesALongJump) {
    // A hull that overcharges (NEMESIS: 5) divides a jump longer than its
    // range by the player's hull overcharge; figures without the player's
    // hull pay the plain cost.
    NamedPlayer player;
    FittedShip f(ShipType::NEMESIS, &player);
    ShipInfo& i = *f.info;
    ASSERT_GE(ShipType::NEMESIS->baseOvercharge, 2);
    const double range = i.JumpMaxFullFuel;
    const double F = entry<DeepSpaceDrive>(*f.slots, 4)->maxFuel * (1 + f.slots->at(4)->upgrade.maxFuel);
    // Beyond the range, since a shorter jump gets no overcharge. With 5 the exponent falls from
    // 1.5 to 1.5 / 5 = 0.3.
    const double far = range * 1.5;
    i.Fuel(i.FuelMax());
    i.CalcJump(i.FuelMax(), far);
    EXPECT_EQ(i.FuelJump, std::pow(F, far / range) > i.Fuel() ? 0 : std::pow(F, far / range));
    // From here on the figures count as those of the player's own hull; the same jump is then
    // worked out again.
    player.mine = f.info.get();
    i.CalcJump(i.FuelMax(), far);
    const double c = ShipType::NEMESIS->baseOvercharge;
    // If the cost were above the fuel left, FuelJump would be 0 and the comparison below would say
    // nothing about the overcharge.
    ASSERT_LE(std::pow(F, (far / c) / range), i.Fuel());
    EXPECT_DOUBLE_EQ(i.FuelJump, std::pow(F, (far / c) / range));
}

TEST_F(ShipFigures, ExperimentalBonusesAddFromTheFiguresBeforeThem) {
    Save::current = std::make_shared<Save>();
    FittedShip f(ShipType::ION);
    Modules& m = *f.slots;
    ShipInfo& i = *f.info;
    // Taken before the modules go in, so it holds the figures without their bonuses.
    const Expected e = work(f);
    m.ModulesBlocks[10] = Module::setModule(ExperimentalModule2::ModuleE);
    m.ModulesBlocks[11] = Module::setModule(ExperimentalModule2::ModuleE);
    i.recalc(false, false);
    const Module& a = *m.at(10);
    const Module& b = *m.at(11);
    EXPECT_NE(a.fuel, b.fuel); // each has its own seed
    const double A0 = work(f).speedMax / 4.5;
    // Both bonuses start from the same base and add up: boosts of 0.1 and 0.2 give 1.3 times A0,
    // where compounding would give 1.32.
    EXPECT_DOUBLE_EQ(i.Acceleration, A0 + A0 * a.thrustersBoost + A0 * b.thrustersBoost);
    EXPECT_DOUBLE_EQ(i.PowerPlantBoost, a.powerBoost + b.powerBoost);
    EXPECT_DOUBLE_EQ(i.ShieldReg, e.shieldReg + e.shieldReg * a.shieldsRegBoost + e.shieldReg * b.shieldsRegBoost);
    EXPECT_DOUBLE_EQ(i.dsdBoost, a.fsdBoost + b.fsdBoost);
    // The range is cut to a whole number after each module, while each bonus comes from the
    // original range. With 50 and two boosts of 0.05: 52.5 becomes 52, then 54.5 becomes 54,
    // though a single sum would give 55.
    EXPECT_EQ(i.PlanetScannerDistance,
              static_cast<int32_t>(static_cast<int32_t>(e.planetScanner + e.planetScanner * a.scannerBoost) +
                                   e.planetScanner * b.scannerBoost));
}

TEST_F(ShipFigures, PlayerAnnouncesMassChanges) {
    NamedPlayer player;
    FittedShip f(ShipType::ION, &player);
    int heard = 0;
    engine::Bus::get().addEventListener(Events::SHIP_RECALC, this, [&](engine::Event&) { ++heard; });
    // The second argument asks for an announcement, but it is made only for the player's own ship.
    f.info->recalc(false, true);
    EXPECT_EQ(heard, 0); // not the player's ship
    player.mine = f.info.get();
    f.info->recalc(false, true);
    // The mass is the same as before, yet this is announced: the earlier recalculations, made for
    // a ship not yet the player's, did not use up the change.
    EXPECT_EQ(heard, 1);
    f.info->recalc(false, true);
    EXPECT_EQ(heard, 1); // unchanged mass: no announcement
    f.info->cargo->AddCargoByName("Gold", 3);
    // A recalc that does not ask for an announcement leaves the change pending, so the next one
    // that asks still reports it. Cargo counts as a change of mass here, although MassTotal leaves
    // it out.
    f.info->recalc(false, false);
    EXPECT_EQ(heard, 1);
    f.info->recalc(false, true);
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(player.unlocked, f.info->JumpMaxFullFuel > 30 ? 3 : 0);
    // The player's weapon reach: widest arc and longest range of any fitted module.
    double angle = 0.02, dist = 10;
    for (int32_t k = 0; k < f.slots->size(); ++k)
        if (const Module* x = f.slots->at(k)) {
            angle = std::max(angle, x->Type()->fireAngle);
            dist = std::max(dist, x->Type()->weaponrange);
        }
    EXPECT_EQ(f.info->weaponAngle, angle);
    EXPECT_EQ(f.info->weaponDist, dist);
}

TEST_F(ShipFigures, BrokenMainSlotsKeepThePreviousFigures) {
    FittedShip f(ShipType::ION);
    const double hullMax = f.info->HullMax, speed = f.info->SpeedMax;
    f.slots->ModulesBlocks[2] = nullptr; // no thrusters
    // Slot 0 is filled, but not by a hull. Had the recalculation gone ahead, the reinforcement's
    // points or the missing thrusters would show in the figures compared below.
    f.slots->ModulesBlocks[0] = Module::setModule(HullReinforcement::FirstE);
    f.info->recalc(false, false);
    // The old figures stay as a whole rather than falling to zero or being partly replaced.
    EXPECT_EQ(f.info->HullMax, hullMax);
    EXPECT_EQ(f.info->SpeedMax, speed);
}

} // namespace
