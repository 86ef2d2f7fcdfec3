// A ship's slot set: layout from the ship type, first-fit rules, power
// re-checks and shedding, weapon switches and groups.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "objects/Ships/PlayerFigures.h"
#include "support/NamedPlayer.h"
#include "objects/Ships/ShipInfo.h"
#include "system/ShipType.h"
#include "system/Events.h"
#include "system/Save/Module.h"
#include "system/modules/BaseModule.h"
#include "system/modules/CargoRack.h"
#include "system/modules/FuelTank.h"
#include "system/modules/Hull.h"
#include "system/modules/ChaffLauncher.h"
#include "system/modules/HullReinforcement.h"
#include "system/modules/LifeSupport.h"
#include "system/modules/MiningWeapon.h"
#include "system/modules/ModuleType.h"
#include "system/Fitting/Modules.h"
#include "system/modules/PlanetScanner.h"
#include "system/modules/PowerPlant.h"
#include "system/modules/PulseLaserWeapon.h"
#include "system/modules/Sensors.h"
#include "system/modules/Shields.h"

namespace {

// A slot set with its figures linked, as the ship makes them.
struct Fitted {
    // The slots come first because ShipInfo is built on a pointer to them; the link back is set
    // last. Both links are plain pointers, so neither object owns the other.
    explicit Fitted(const ShipType* t, const PlayerFigures* player = nullptr)
        : type(t), slots(std::make_unique<Modules>(*t)) {
        info = std::make_unique<ShipInfo>(slots.get(), t, player);
        slots->info = info.get();
    }
    const ShipType* type;
    std::unique_ptr<Modules> slots;
    // Declared after the slots so that it is destroyed before them, while its pointer to them
    // still holds.
    std::unique_ptr<ShipInfo> info;
};

// Kinds are compared by address, so these stand for the one shared object of each kind.
const ModuleType* const W = &ModuleType::Weapon;
const ModuleType* const E = &ModuleType::External;
const ModuleType* const O = &ModuleType::Optional;
const ModuleType* const Mil = &ModuleType::Military;
const ModuleType* const Main = &ModuleType::MainModule;

class ModulesSlots : public ::testing::Test {
protected:
    void SetUp() override {
        ShipType::Init();
        engine::Bus::reset();
    }
    void TearDown() override {
        engine::Bus::reset();
    }
};

// Slots 0 to 7 are the main modules in a fixed order, and the weapon, external, optional and
// military slots follow from 8 on. An Ion has 11 of those, which makes 19 slots.
TEST_F(ModulesSlots, LayoutAndDefaultFitOfSeveralTypes) {
    struct Case {
        const ShipType* type;
        std::vector<const ModuleType*> extraKinds; // slots from 8 on
        std::vector<int32_t> extraSizes;
        // Lists just the slots whose default is checked; an unlisted slot may be filled or empty.
        std::vector<std::pair<int32_t, const BaseModule*>> defaults; // slot -> entry
    };
    const Case cases[] = {
        {ShipType::ION,
         {W, W, E, E, O, O, O, O, O, O, O},
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2},
         {{8, PulseLaserWeapon::FirstD}, {9, PulseLaserWeapon::FirstD}, {12, CargoRack::FirstD}, {13, PlanetScanner::D},
          {17, Shields::SecondE}}},
        // Military and optional slots alternate by size: the size-3 military slot comes first.
        {ShipType::VERTEX,
         {W, W, W, W, E, E, O, O, O, O, O, Mil, O, O},
         {1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 2, 3, 3, 3},
         {{8, PulseLaserWeapon::FirstD}, {14, PlanetScanner::D}, {18, CargoRack::SecondD}, {20, Shields::ThirdE}}},
        {ShipType::FALCON,
         {W, W, W, W, W, W, E, E, E, E, O, O, O, O, O, O, O, O, O},
         {1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 2, 2, 3, 3, 3, 5, 6},
         {{18, CargoRack::FirstD}, {19, PlanetScanner::D}, {20, CargoRack::SecondD}, {25, Shields::FiveE},
          {26, CargoRack::FiveD}}},
    };
    for (const Case& c : cases) {
        Modules m(*c.type);
        const std::string name = c.type->_typeName;
        ASSERT_EQ(m.size(), static_cast<int32_t>(8 + c.extraKinds.size())) << name;
        // In slot order. Life support and sensors take their slot size from the class of the
        // type's default entry, the others apart from the hull from the type's own limits.
        const int32_t mainSizes[8] = {1,
                                      c.type->maxPowerPlant,
                                      c.type->maxThrusters,
                                      c.type->maxPowerDistributor,
                                      c.type->maxDSD,
                                      static_cast<const BaseModule*>(c.type->defaultLifeSupport)->mClass,
                                      c.type->maxTank,
                                      static_cast<const BaseModule*>(c.type->defaultSensors)->mClass};
        for (int32_t i = 0; i < 8; ++i) {
            EXPECT_EQ(m.ModulesRestriction[i], Main) << name << " slot " << i;
            EXPECT_EQ(m.ModulesSizeMax[i], mainSizes[i]) << name << " slot " << i;
            ASSERT_NE(m.at(i), nullptr) << name << " slot " << i;
        }
        EXPECT_EQ(m.at(0)->Type(), static_cast<const BaseModule*>(c.type->defaultHull));
        EXPECT_EQ(m.at(1)->Type(), static_cast<const BaseModule*>(c.type->defaultPowerPlant));
        EXPECT_EQ(m.at(6)->Type(), static_cast<const BaseModule*>(c.type->defaultTank));
        // The hull's points come from the type.
        EXPECT_EQ(m.at(0)->integrity, c.type->hull * (1 + c.type->defaultHull->hull)) << name;
        for (size_t k = 0; k < c.extraKinds.size(); ++k) {
            EXPECT_EQ(m.ModulesRestriction[8 + k], c.extraKinds[k]) << name << " slot " << 8 + k;
            EXPECT_EQ(m.ModulesSizeMax[8 + k], c.extraSizes[k]) << name << " slot " << 8 + k;
            EXPECT_EQ(m.ModulesSizeMin[8 + k], 1);
        }
        for (const auto& [slot, entry] : c.defaults) {
            ASSERT_NE(m.at(slot), nullptr) << name << " slot " << slot;
            EXPECT_EQ(m.at(slot)->Type(), entry) << name << " slot " << slot;
        }
        // A slot set made on its own has no figures; whoever needs them links a ShipInfo, as
        // Fitted does.
        EXPECT_EQ(m.info, nullptr);
    }
}

// The choice of slot is fixed despite the method's name: the lowest free slot of a matching kind
// that is large enough, or -1 when there is none. A smaller entry may go into a larger slot, as
// the size-2 military one does in slot 19.
TEST_F(ModulesSlots, FirstFitBySlotKindAndSize) {
    const BaseModule* mil2 = HullReinforcement::SecondE; // military, size 2
    const BaseModule* opt3 = Shields::ThirdD;             // optional, size 3
    // The steps below depend on this entry's kind and size, so a catalogue change stops the test
    // here.
    ASSERT_EQ(mil2->type, Mil);
    ASSERT_EQ(mil2->mClass, 2);
    struct Step {
        const BaseModule* entry;
        int32_t slot;
    };
    // On a fresh Vertex: free optional 15-17 (size 1), 21 (size 3), military 19 (size 3).
    const Step steps[] = {
        {opt3, 21},            // an optional entry skips the military slot 19
        {mil2, 19},            // a military entry takes the military slot
        {opt3, -1},            // nothing of size 3 is left for it
        {mil2, -1},            // the size-1 optional slots are too small
        {CargoRack::FirstD, 15},
        {PulseLaserWeapon::FirstD, 10}, // weapons keep to weapon slots
        {ChaffLauncher::ChaffE, 12},
    };
    // One slot set serves the whole table, so each step finds the slots taken by the steps before
    // it and their order matters.
    Modules m(*ShipType::VERTEX);
    for (const Step& s : steps) EXPECT_EQ(m.AddToRandomSlot(s.entry), s.slot) << s.entry->mClassName;
    // A military entry also fits an optional slot of its size.
    Modules falcon(*ShipType::FALCON);
    // On a Falcon slots 18 and 19 are size 1 and slot 20 already holds a cargo rack, so the first
    // free slot of size 2 is 21.
    EXPECT_EQ(falcon.AddToRandomSlot(mil2), 21);
    // The largest optional slot of an Ion is size 2, too small for a size-3 shield.
    EXPECT_EQ(Modules(*ShipType::ION).AddToRandomSlot(Shields::ThirdE), -1);
}

TEST_F(ModulesSlots, QueriesAndPowerTotals) {
    Fitted f(ShipType::ION);
    Modules& m = *f.slots;
    EXPECT_EQ(m.GetModulesIndexesByCategory(PulseLaserWeapon::FirstD->category), (std::vector<int32_t>{8, 9}));
    EXPECT_EQ(m.GetModulesIndexByCategory(PulseLaserWeapon::FirstD->category), 8);
    EXPECT_EQ(m.GetModulesIndexByCategory(ChaffLauncher::ChaffE->category), -1);
    EXPECT_EQ(m.GetModules(PulseLaserWeapon::FirstD).size(), 2u);
    EXPECT_EQ(m.GetModulesBlocksByCategory(Shields::SecondE->category).front(), m.at(17));

    // Counts switchable modules whether they are on or off, which is what sets the total apart
    // from the power in use.
    double total = 0;
    for (int32_t i = 0; i < m.size(); ++i)
        if (m.at(i) && m.at(i)->Type()->switchable) total += m.at(i)->Type()->power;
    EXPECT_DOUBLE_EQ(m.TotalPowerRequired(), total);
    const double on = m.UsingPower();
    // Switching a laser off lowers the power in use but leaves the total required as it was.
    m.at(8)->IsOnManual(false);
    EXPECT_DOUBLE_EQ(m.UsingPower(), on - PulseLaserWeapon::FirstD->power);
    EXPECT_DOUBLE_EQ(m.TotalPowerRequired(), total);
    // The upgrade value is a relative change: 0.5 makes the laser draw one and a half times its
    // catalogue power.
    m.at(9)->upgrade.power = 0.5;
    EXPECT_DOUBLE_EQ(m.UsingPower(), on - PulseLaserWeapon::FirstD->power + 0.5 * PulseLaserWeapon::FirstD->power);

    // Available power: 80 % of the output at no condition, 90 % at half.
    const double g = PowerPlant::SecondE->powerGen;
    EXPECT_DOUBLE_EQ(m.AvailablePower(), g);
    // Half condition gives 0.8 + 0.2 x 0.5 = 0.9 of the output. The plant's upgrade then
    // multiplies that, so an output of 10 would give 10 x 0.9 x 1.4 = 12.6.
    m.at(1)->integrity = m.at(1)->integrityMax * 0.5;
    EXPECT_DOUBLE_EQ(m.AvailablePower(), g * 0.9);
    m.at(1)->upgrade.powerGen = 0.4;
    EXPECT_DOUBLE_EQ(m.AvailablePower(), g * 0.9 * 1.4);
}

// Modules go off one at a time until the rest can be supplied, starting with priority 3; within
// one priority the lower slot goes first, so 12 goes before 15.
TEST_F(ModulesSlots, SheddingByPriorityThreeThenTwoThenOne) {
    Fitted f(ShipType::VERTEX);
    Modules& m = *f.slots;
    m.AddToSlotNew(ChaffLauncher::ChaffE, 12);
    m.AddToSlotNew(LifeSupport::FirstE, 15);
    // Priority 0 keeps the other modules out of the shedding, so just the three slots set below
    // can go off.
    for (int32_t i = 0; i < m.size(); ++i)
        if (m.at(i)) m.at(i)->priority(0);
    m.at(9)->priority(1);
    m.at(12)->priority(3);
    m.at(15)->priority(3);
    // A module that drew no power would make the half-module shortfalls below meaningless.
    for (int32_t i : {9, 12, 15}) ASSERT_TRUE(m.at(i)->Type()->switchable && m.at(i)->Type()->power > 0);

    // The output is the catalogue value times 1 + upgrade, so a plant of 10 needs -0.2 to supply
    // 8. This holds because the plant is at full condition.
    auto supply = [&](double available) {
        // Tune the plant's output through its upgrade delta.
        m.at(1)->upgrade.powerGen = available / PowerPlant::ThirdE->powerGen - 1;
        ASSERT_NEAR(m.AvailablePower(), available, 1e-9);
    };
    // Measured with everything still on, so each case can be stated as a shortfall from full
    // demand.
    const double U = m.UsingPower();
    const double p9 = m.at(9)->Type()->power, p12 = m.at(12)->Type()->power, p15 = m.at(15)->Type()->power;
    // Each shortfall ends halfway through one module's draw, so exactly that module has to go as
    // well. The first case has supply equal to demand, and nothing is shed.
    struct Case {
        double available;
        bool on9, on12, on15;
    } cases[] = {
        {U, true, true, true},
        {U - p12 * 0.5, true, false, true},
        {U - p12 - p15 * 0.5, true, false, false},
        {U - p12 - p15 - p9 * 0.5, false, false, false},
    };
    for (const Case& c : cases) {
        supply(c.available);
        m.CheckModules();
        EXPECT_EQ(m.isOnModule(9), c.on9) << c.available;
        EXPECT_EQ(m.isOnModule(12), c.on12) << c.available;
        EXPECT_EQ(m.isOnModule(15), c.on15) << c.available;
        EXPECT_TRUE(m.isOnModule(1)); // the plant is never shed
    }
    // Without the power limit nothing is shed.
    m.usePowerLimit = false;
    m.CheckModules();
    EXPECT_TRUE(m.isOnModule(9) && m.isOnModule(12) && m.isOnModule(15));
}

TEST_F(ModulesSlots, ConditionAndPlantSwitchDriveTheAutomaticSwitches) {
    Fitted f(ShipType::ION);
    Modules& m = *f.slots;
    Module* sensors = m.at(7);
    Module* shields = m.at(17);
    // A charge above 0 is needed for the later drop to 0 to show.
    shields->shields = 5;
    // The limit is a fifth of full condition and counts as working: 0.19 switches the sensors off
    // and 0.2 switches them back on.
    sensors->integrity = sensors->integrityMax * 0.19;
    m.CheckModules();
    EXPECT_FALSE(sensors->IsOnAuto());
    sensors->integrity = sensors->integrityMax * 0.2;
    m.CheckModules();
    EXPECT_TRUE(sensors->IsOnAuto());

    // With the plant off by hand, the next check takes the automatic switch from the others; a
    // shield also loses its charge and counts as broken.
    m.at(1)->IsOnManual(false);
    m.CheckModules();
    EXPECT_FALSE(shields->IsOnAuto());
    EXPECT_EQ(shields->shields, 0);
    EXPECT_TRUE(shields->shieldsIsBroken);
    EXPECT_FALSE(m.isOnModule(8));
    m.at(1)->IsOnManual(true);
    m.CheckModules();
    EXPECT_TRUE(shields->IsOnAuto());
    EXPECT_TRUE(m.isOnModule(8));
    EXPECT_TRUE(m.isPowerOn());
    // No CheckModules follows, so both queries have to see the plant's new condition by
    // themselves. A fifth is enough for the sensors' own switch but not for the plant.
    m.at(1)->integrity = m.at(1)->integrityMax * 0.2;
    EXPECT_FALSE(m.isPowerOn());
    EXPECT_FALSE(m.isSensorsOn()); // the plant is below half
}

TEST_F(ModulesSlots, FittingRemovingAndSavedModules) {
    Fitted f(ShipType::ION);
    Modules& m = *f.slots;
    // The last argument fits the module switched off by hand.
    m.AddToSlotNew(PulseLaserWeapon::FirstD, 8, true);
    EXPECT_FALSE(m.at(8)->IsOnManual());
    // Replaces the default shield. The new one starts full, at the maximum that the figures give
    // with it fitted.
    m.AddToSlotNew(Shields::SecondD, 17);
    EXPECT_EQ(m.at(17)->shields, f.info->ShieldMax);
    EXPECT_GT(f.info->ShieldMax, 0);

    // A second owner keeps the module alive after removal, so its cleared type can be checked.
    auto kept = m.ModulesBlocks[17];
    m.Remove(17);
    EXPECT_EQ(m.at(17), nullptr);
    EXPECT_EQ(kept->Type(), nullptr);
    // Removal also refreshes the figures, so no shield maximum is left behind.
    EXPECT_EQ(f.info->ShieldMax, 0);
    m.Remove(17); // already empty: nothing happens

    auto saved = Module::setModule(Shields::SecondE);
    // The saved charge is not kept on fitting: an empty shield comes back full.
    saved->shields = 0;
    m.AddToSlotSaved(saved, 17);
    EXPECT_EQ(m.at(17)->shields, f.info->ShieldMax);

    // A new tank fitted into the empty tank slot comes empty, never below
    // empty ("Fuel -6 %" on the HUD, a jump figured from negative fuel).
    m.Remove(6);
    m.AddToSlotNew(FuelTank::FirstC, 6);
    ASSERT_NE(m.at(6), nullptr);
    EXPECT_EQ(m.at(6)->fuel, 0);
    EXPECT_EQ(f.info->Fuel(), 0);
    EXPECT_GT(f.info->FuelMax(), 0);
}

TEST_F(ModulesSlots, WeaponSwitchesAndGroups) {
    // Declared before the ship so that it outlives the figures, which are given its address.
    NamedPlayer player;
    Fitted f(ShipType::VERTEX, &player);
    Modules& m = *f.slots;
    int announced = 0;
    // The handler refers to a local counter, so it must not be called after this test; TearDown
    // resets the bus.
    engine::Bus::get().addEventListener(Events::CHANGED_WEAPONS_ATTACK, this,
                                        [&](engine::Event&) { ++announced; });
    ASSERT_NE(MiningWeapon::FirstD, nullptr);
    m.AddToSlotNew(MiningWeapon::FirstD, 10);
    ASSERT_NE(m.at(10), nullptr);

    // By hand: mining lasers stay as they are.
    EXPECT_TRUE(m.TurnOnOffWeapons(false));
    EXPECT_FALSE(m.at(8)->IsOnManual());
    EXPECT_TRUE(m.at(10)->IsOnManual());
    // Everything goes back on before the group steps. The result is true for switching off as well
    // as on; a ship with no weapons gives false, as the last case shows.
    EXPECT_TRUE(m.TurnOnOffWeapons(true));

    // All weapons in group 1 only: 1 -> 0 (all off) -> 1.
    m.AttackModeWeaponGroup = 1;
    // The result is true when the step ends on a group and false when it ends on 0, where the
    // weapons are off.
    EXPECT_FALSE(m.SwitchWeaponsGroup(false));
    EXPECT_EQ(m.AttackModeWeaponGroup, 0);
    for (int32_t i : {8, 9, 10}) EXPECT_FALSE(m.at(i)->IsOnManual()) << i;
    EXPECT_TRUE(m.SwitchWeaponsGroup(false));
    EXPECT_EQ(m.AttackModeWeaponGroup, 1);
    EXPECT_TRUE(m.at(10)->IsOnManual()); // mining lasers follow their groups here

    // Groups 1 and 3: 1 -> 3 (2 is empty) -> 1; the flag goes to no group.
    m.at(9)->weaponGroupOne(0);
    // Weapon 9 now belongs to group 3 alone of the selectable ones, while 8 and 10 stay in group
    // 1.
    m.at(9)->weaponGroupThird(1);
    EXPECT_TRUE(m.SwitchWeaponsGroup(false));
    EXPECT_EQ(m.AttackModeWeaponGroup, 3);
    EXPECT_TRUE(m.at(9)->IsOnManual());
    EXPECT_FALSE(m.at(8)->IsOnManual());
    EXPECT_TRUE(m.SwitchWeaponsGroup(false));
    EXPECT_EQ(m.AttackModeWeaponGroup, 1);
    // Without the flag the step from 1 would go to 3 again; with it the groups are skipped.
    EXPECT_FALSE(m.SwitchWeaponsGroup(true));
    EXPECT_EQ(m.AttackModeWeaponGroup, 0);
    EXPECT_EQ(announced, 0); // not the player's ship

    // The player's ship announces the change.
    player.mine = f.info.get();
    // The same step as before, from no group to 1, but now the figures are those of the player's
    // own ship, so one event is sent.
    m.SwitchWeaponsGroup(false);
    EXPECT_EQ(announced, 1);

    // No weapons at all: ends at no group after the pass limit.
    Fitted bare(ShipType::ION);
    // Slots 8 and 9 are the Ion's only weapon slots, so no group has a member and the search has
    // to stop by itself.
    for (int32_t i : {8, 9}) bare.slots->Remove(i);
    bare.slots->AttackModeWeaponGroup = 0;
    EXPECT_FALSE(bare.slots->SwitchWeaponsGroup(false));
    EXPECT_EQ(bare.slots->AttackModeWeaponGroup, 0);
    EXPECT_FALSE(bare.slots->TurnOnOffWeapons(true));
}

} // namespace
