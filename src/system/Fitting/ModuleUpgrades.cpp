/*
 * Expands a literal table into shared recipe objects and answers lookups on them by category and
 * kind. MakeUpgrades reads the rows, copies the five material pairs into the recipe's band lists,
 * lets the row's function fill in the full-level delta and stores the result in the static list.
 * Find and ForCategory scan that list and hand out raw pointers into it, so they find nothing
 * before MakeUpgrades has run, and pointers obtained earlier should be fetched again after a
 * rebuild.
 */
#include "system/Fitting/ModuleUpgrades.h"

#include <functional>
#include <string>

#include "system/CraftMaterials/CraftMaterial.h"
#include "system/modules/ModuleSubType.h"
#include "system/Fitting/ModuleUpgrade.h"

// Owns the recipes. The elements are const, so a recipe can no longer be changed through this list
// once MakeUpgrades has stored it.
std::vector<std::shared_ptr<const ModuleUpgrade>> ModuleUpgrades::upgrades;

namespace {

using M = CraftMaterial;
using Pair = std::pair<const CraftMaterial*, const CraftMaterial*>;

// One line of the table in the shape it is typed in; it lives only while MakeUpgrades runs.
struct Row {
    const ModuleSubType* category;
    // Looked up as "Mod" + name by ModuleUpgrade::Name, so a spelling changed here alone loses its
    // language entry and the bare name is displayed. It is no key: "Weight" serves both Sensors
    // and LifeSupport.
    const char* name;
    // Numbered from 1 within a category. Category and kind together identify a recipe, so a new
    // row needs a pair not used yet.
    uint32_t kind;
    // In level order: 1-5, 6-10, 11-15, 16-20, 21-25. The order inside a pair has no effect on the
    // cost, since one unit of both materials is asked for and taken.
    Pair bands[5];
    // Sets just the fields this recipe changes, as the delta at level 25; the others keep the
    // values of a fresh ModuleUpgradeBoost.
    std::function<void(ModuleUpgradeBoost&)> full;
};

// Builds the whole table anew at each call. Categories are taken by address, but the materials are
// pointers copied at this moment, so they must already be set up: a null copied here would be
// dereferenced when ModuleUpgrade checks or takes materials.
std::vector<Row> rows() {
    using S = ModuleSubType;
    using B = ModuleUpgradeBoost;
    // Deltas are fractions where the code applies them: Modules::UsingPower multiplies a module's
    // draw by 1 + power, so 0.15 means 15 per cent more and the -0.4 of "LowPower" means 40 per
    // cent less. Tracing the first row for level 12: the third pair lands in _materials_11_15, so
    // that level costs one LegacyFirmware and one Chromium.
    return {
        {&S::DeepSpaceDrive, "WaprRange", 1,
         {{M::WarpAnalysis, M::Sulphur}, {M::MicroResistors, M::Phosphorus}, {M::LegacyFirmware, M::Chromium},
          {M::FocusCrystals, M::Vanadium}, {M::AutomatonComponent, M::Selenium}},
         [](B& b) { b.power = 0.15; b.mass = 0.3; b.optimalMass = 0.55; }},
        {&S::DeepSpaceDrive, "WaprBootTime", 2,
         {{M::WarpAnalysis, M::Sulphur}, {M::ChemicalProcessors, M::Chromium}, {M::LegacyFirmware, M::Phosphorus},
          {M::HeatExchanger, M::Vanadium}, {M::HeatDispersionPlate, M::Selenium}},
         [](B& b) { b.optimalMass = 0.15; b.bootTime = -0.8; }},
        {&S::Sensors, "Weight", 1,
         {{M::SensorFragment, M::Phosphorus}, {M::SensorFragment, M::Manganese}, {M::NanoCapacitors, M::Phosphorus},
          {M::ChemicalProcessors, M::Manganese}, {M::ChemicalManipulators, M::Vanadium}},
         [](B& b) { b.mass = -0.85; }},
        {&S::Sensors, "SensorsRange", 2,
         {{M::SensorFragment, M::Iron}, {M::SensorFragment, M::Nickel}, {M::NanoCapacitors, M::Phosphorus},
          {M::FocusCrystals, M::Vanadium}, {M::LegacyFirmware, M::Germanium}},
         [](B& b) { b.mass = 1; b.distance = 0.75; }},
        {&S::Thrusters, "ThrustClean", 1,
         {{M::NanoCapacitors, M::Sulphur}, {M::HeatExchanger, M::Iron}, {M::FocusCrystals, M::Nickel},
          {M::ConductiveCeramics, M::Vanadium}, {M::HeatDispersionPlate, M::Carbon}},
         [](B& b) { b.power = 0.16; b.shipMassOptimal = 0.28; }},
        {&S::Thrusters, "ThrustDirty", 2,
         {{M::HeatExchanger, M::Sulphur}, {M::MicroResistors, M::Nickel}, {M::ConductiveCeramics, M::Chromium},
          {M::ChemicalManipulators, M::Phosphorus}, {M::AutomatonData, M::Selenium}},
         [](B& b) { b.mass = 0.12; b.shipMassOptimal = 0.4; }},
        {&S::PowerPlant, "PowerPlantGen", 1,
         {{M::HeatExchanger, M::Sulphur}, {M::NanoCapacitors, M::Manganese}, {M::MicroResistors, M::Chromium},
          {M::ConductiveCeramics, M::Selenium}, {M::ConductivePolymers, M::Tellurium}},
         [](B& b) { b.mass = 0.25; b.powerGen = 0.4; }},
        {&S::LifeSupport, "Weight", 1,
         {{M::MicroResistors, M::Phosphorus}, {M::NanoCapacitors, M::Manganese}, {M::ChemicalProcessors, M::Manganese},
          {M::HeatExchanger, M::Cadmium}, {M::ChemicalManipulators, M::Carbon}},
         [](B& b) { b.mass = -0.85; }},
        {&S::PowerDistributor, "PowerBandwidthWep", 1,
         {{M::NanoCapacitors, M::Sulphur}, {M::MicroResistors, M::Nickel}, {M::HeatExchanger, M::Iron},
          {M::MilitaryAlloys, M::Chromium}, {M::ChemicalManipulators, M::Polonium}},
         [](B& b) { b.power = 0.25; b.mass = 0.15; b.powerDistribWep = 0.5; }},
        {&S::PowerDistributor, "PowerBandwidthEng", 2,
         {{M::HeatExchanger, M::Sulphur}, {M::NanoCapacitors, M::Manganese}, {M::MicroResistors, M::Chromium},
          {M::HeatDispersionPlate, M::Selenium}, {M::ConductivePolymers, M::Tellurium}},
         [](B& b) { b.power = 0.15; b.mass = -0.15; b.powerDistribEng = 0.4; }},
        {&S::PowerDistributor, "PowerBandwidthSys", 3,
         {{M::HeatExchanger, M::Phosphorus}, {M::SensorFragment, M::Manganese}, {M::ShieldsAnalysis, M::Phosphorus},
          {M::ChemicalProcessors, M::Manganese}, {M::ShieldEmitters, M::Vanadium}},
         [](B& b) { b.power = 0.2; b.mass = 0.25; b.powerDistribSys = 0.5; }},
        {&S::Shields, "LowPower", 1,
         {{M::MicroResistors, M::Nickel}, {M::ShieldsAnalysis, M::Iron}, {M::HeatExchanger, M::Sulphur},
          {M::ChemicalProcessors, M::Germanium}, {M::SecurityFirmware, M::Polonium}},
         [](B& b) { b.power = -0.4; b.mass = -0.5; b.shieldStrength = 0.15; }},
        {&S::Shields, "ShieldsReg", 2,
         {{M::NanoCapacitors, M::Sulphur}, {M::ChemicalProcessors, M::Nickel}, {M::ShieldsAnalysis, M::Iron},
          {M::MilitaryAlloys, M::Chromium}, {M::ShieldEmitters, M::Polonium}},
         [](B& b) { b.power = 0.2; b.mass = 0.15; b.reg_broken = 0.5; b.reg = 0.5; }},
        {&S::CannonWeapon, "RateOfFireKinetic", 1,
         {{M::Iron, M::WeaponParts}, {M::Nickel, M::MilitaryAlloys}, {M::Iron, M::HeatExchanger},
          {M::Iron, M::WeaponParts}, {M::Iron, M::WeaponParts}},
         [](B& b) { b.mass = 0.15; b.speedfire = 0.35; }},
        {&S::CannonWeapon, "WeaponDamageKinetic", 2,
         {{M::Nickel, M::WeaponParts}, {M::WeaponParts, M::Iron}, {M::MilitaryAlloys, M::Nickel},
          {M::Nickel, M::WeaponParts}, {M::Nickel, M::WeaponParts}},
         [](B& b) { b.mass = 0.15; b.damage = 0.5; b.bulletSpeed = -0.3; }},
        {&S::CannonWeapon, "FireDistance", 3,
         {{M::WeaponParts, M::Iron}, {M::WeaponParts, M::Nickel}, {M::MilitaryAlloys, M::Nickel},
          {M::FocusCrystals, M::Vanadium}, {M::AutomatonComponent, M::Selenium}},
         [](B& b) { b.mass = -0.15; b.speedfire = -0.2; b.weaponrange = 0.3; }},
        {&S::FragmentCannonWeapon, "DurabilityKinetic", 1,
         {{M::Iron, M::WeaponParts}, {M::Carbon, M::HeatExchanger}, {M::Nickel, M::MilitaryAlloys},
          {M::Iron, M::WeaponParts}, {M::Iron, M::WeaponParts}},
         [](B& b) { b.mass = 0.15; b.durability = 0.6; }},
        {&S::MissileWeapon, "WeaponDamageMissle", 1,
         {{M::Nickel, M::WeaponParts}, {M::Iron, M::MilitaryAlloys}, {M::Vanadium, M::HeatExchanger},
          {M::Iron, M::WeaponParts}, {M::Iron, M::WeaponParts}},
         [](B& b) { b.mass = 0.25; b.damage = 0.5; }},
        {&S::MissileWeapon, "DurabilityMissile", 2,
         {{M::Iron, M::WeaponParts}, {M::Nickel, M::MicroResistors}, {M::Carbon, M::LegacyFirmware},
          {M::Iron, M::WeaponParts}, {M::Iron, M::WeaponParts}},
         [](B& b) { b.speedfire = 0.5; b.powerDraw = 0.2; b.durability = 0.6; }},
        {&S::TorpedoWeapon, "WeaponDamageMissle", 1,
         {{M::Nickel, M::WeaponParts}, {M::Iron, M::MilitaryAlloys}, {M::Vanadium, M::HeatExchanger},
          {M::Iron, M::WeaponParts}, {M::Iron, M::WeaponParts}},
         [](B& b) { b.mass = 0.3; b.damage = 0.5; }},
        {&S::TorpedoWeapon, "DurabilityMissile", 2,
         {{M::Iron, M::WeaponParts}, {M::Nickel, M::MicroResistors}, {M::Carbon, M::LegacyFirmware},
          {M::Iron, M::WeaponParts}, {M::Iron, M::WeaponParts}},
         [](B& b) { b.speedfire = 0.5; b.powerDraw = 0.3; b.durability = 0.5; }},
        {&S::LaserWeapon, "WeaponDamageEnergy", 1,
         {{M::Manganese, M::HeatExchanger}, {M::Chromium, M::ChemicalProcessors}, {M::Phosphorus, M::FocusCrystals},
          {M::Iron, M::WeaponParts}, {M::Iron, M::WeaponParts}},
         [](B& b) { b.damage = 0.5; b.temperatureIncr = 0.3; }},
        {&S::LaserWeapon, "FireDistance", 2,
         {{M::Nickel, M::WeaponParts}, {M::Chromium, M::NanoCapacitors}, {M::Cadmium, M::ConductiveCeramics},
          {M::Iron, M::WeaponParts}, {M::Iron, M::WeaponParts}},
         [](B& b) { b.power = 0.1; b.temperatureIncr = 0.1; b.weaponrange = 0.3; }},
        {&S::PulseLaserWeapon, "WeaponDamageEnergy", 1,
         {{M::Manganese, M::HeatExchanger}, {M::Chromium, M::ChemicalProcessors}, {M::Phosphorus, M::FocusCrystals},
          {M::Iron, M::WeaponParts}, {M::Iron, M::WeaponParts}},
         [](B& b) { b.power = 0.4; b.mass = 0.15; b.damage = 0.5; }},
        {&S::PulseLaserWeapon, "RateOfFireEnergy", 2,
         {{M::Sulphur, M::ChemicalProcessors}, {M::Manganese, M::HeatExchanger}, {M::Vanadium, M::ConductiveCeramics},
          {M::Iron, M::WeaponParts}, {M::Iron, M::WeaponParts}},
         [](B& b) { b.mass = 0.1; b.speedfire = 0.4; b.temperatureIncr = 0.25; }},
        {&S::RailgunWeapon, "BulletSpeedRailgun", 1,
         {{M::Iron, M::WeaponParts}, {M::Nickel, M::HeatExchanger}, {M::Tellurium, M::MilitaryAlloys},
          {M::Iron, M::WeaponParts}, {M::Iron, M::WeaponParts}},
         [](B& b) { b.power = 0.2; b.mass = 0.3; b.damage = 0.15; b.bulletSpeed = 0.8; }},
        {&S::RailgunWeapon, "DurabilityEnergy", 2,
         {{M::Nickel, M::MicroResistors}, {M::Vanadium, M::NanoCapacitors}, {M::Polonium, M::HeatDispersionPlate},
          {M::Iron, M::WeaponParts}, {M::Iron, M::WeaponParts}},
         [](B& b) { b.mass = -0.3; b.durability = 0.9; b.weaponrange = 0.15; }},
        {&S::TitanLanceWeapon, "WeaponDamageEnergy", 1,
         {{M::Manganese, M::HeatExchanger}, {M::Chromium, M::ChemicalProcessors}, {M::Phosphorus, M::FocusCrystals},
          {M::Iron, M::WeaponParts}, {M::Iron, M::WeaponParts}},
         [](B& b) { b.power = 0.3; b.mass = 0.15; b.damage = 0.5; }},
    };
}

} // namespace

void ModuleUpgrades::MakeUpgrades() {
    // Without this a second call would append another full set. Clearing also drops the list's
    // ownership, so a raw pointer from Find or ForCategory may dangle afterwards.
    upgrades.clear();
    for (const Row& row : rows()) {
        // Created non-const so that the steps below can fill it; it becomes const when moved into
        // the list.
        auto u = std::make_shared<ModuleUpgrade>(row.category, row.name, row.kind);
        // Must stay in the same order as Row::bands, because the loop below pairs them purely by
        // index. Swapping two entries would charge the wrong materials for a whole band.
        std::vector<const CraftMaterial*>* lists[5] = {&u->_materials_1_5, &u->_materials_6_10, &u->_materials_11_15,
                                                       &u->_materials_16_20, &u->_materials_21_25};
        for (int b = 0; b < 5; ++b) *lists[b] = {row.bands[b].first, row.bands[b].second};
        // Starts from a fresh value, so that fields the row's function leaves alone hold the
        // type's defaults.
        u->_upgradeMax = ModuleUpgradeBoost();
        // Has to follow the reset above, which would otherwise wipe the delta.
        row.full(u->_upgradeMax);
        upgrades.push_back(std::move(u));
    }
}

// Runs through the whole list without stopping, which is what makes the last match win. In the
// present table no category and kind pair occurs twice, so first and last are the same recipe. For
// example, Shields with kind 2 gives "ShieldsReg", while Shields with kind 3 gives nullptr.
const ModuleUpgrade* ModuleUpgrades::Find(const ModuleSubType* category, uint32_t kind) {
    const ModuleUpgrade* found = nullptr;
    for (const auto& u : upgrades)
        if (u->_moduleType == category && u->_upgradeType == kind) found = u.get();
    return found;
}

// Returns an empty list for a category with no row, such as FuelTank. PowerDistributor gives three
// recipes with kinds 1, 2 and 3, because the rows are typed in that order. The pointers stay owned
// by the static list.
std::vector<const ModuleUpgrade*> ModuleUpgrades::ForCategory(const ModuleSubType* category) {
    std::vector<const ModuleUpgrade*> out;
    for (const auto& u : upgrades)
        if (u->_moduleType == category) out.push_back(u.get());
    return out;
}
