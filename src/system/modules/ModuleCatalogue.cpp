/*
 * Builds and drops the whole module catalogue by calling every kind in turn. Init is the guarded
 * way in: it checks the made flag, reserves room, runs CreateAll and only then sets the flag.
 * reset goes the other way, from what depends on the entries, through the grids that point at
 * them, to the entries themselves. The class holds no state of its own; the flag, the entries and
 * the dependent's callback are reached through BaseModule.
 */
#include "system/modules/ModuleCatalogue.h"

#include "system/modules/BaseModule.h"
#include "system/modules/CanonWeapon.h"
#include "system/modules/CargoDroneController.h"
#include "system/modules/CargoRack.h"
#include "system/modules/CargoScanner.h"
#include "system/modules/ChaffLauncher.h"
#include "system/modules/DeepSpaceDrive.h"
#include "system/modules/DeepSpaceDriveBooster.h"
#include "system/modules/DefenceTurret.h"
#include "system/modules/ExperimentalModule.h"
#include "system/modules/ExperimentalModule2.h"
#include "system/modules/FighterHangar.h"
#include "system/modules/FragmentCanonWeapon.h"
#include "system/modules/FuelScoop.h"
#include "system/modules/FuelTank.h"
#include "system/modules/GaussWeapon.h"
#include "system/modules/Heatsink.h"
#include "system/modules/HookWeapon.h"
#include "system/modules/Hull.h"
#include "system/modules/HullReinforcement.h"
#include "system/modules/LaserWeapon.h"
#include "system/modules/LifeSupport.h"
#include "system/modules/MineWeapon.h"
#include "system/modules/MiningWeapon.h"
#include "system/modules/MissileWeapon.h"
#include "system/modules/PhaseAnalyser.h"
#include "system/modules/PirateScanner.h"
#include "system/modules/PlanetScanner.h"
#include "system/modules/PlasmaGunWeapon.h"
#include "system/modules/PowerDistributor.h"
#include "system/modules/PowerPlant.h"
#include "system/modules/PulseLaserWeapon.h"
#include "system/modules/RailgunWeapon.h"
#include "system/modules/RepairModule.h"
#include "system/modules/SeismicCharges.h"
#include "system/modules/Sensors.h"
#include "system/modules/ShieldCellBank.h"
#include "system/modules/Shields.h"
#include "system/modules/ShieldsBooster.h"
#include "system/modules/SpectrumAnalyzer.h"
#include "system/modules/Thrusters.h"
#include "system/modules/TitanLanceWeapon.h"
#include "system/modules/TorpedoWeapon.h"
#include "system/modules/VehicleHangar.h"

// The catalogue's made flag and what goes with it are kept with its entries (BaseModule).
void ModuleCatalogue::Init(bool isDebug) {
    // Because of this return, isDebug counts only on the call that builds: Init(true) after
    // Init(false) leaves the entries as they are.
    if (BaseModule::entriesMade()) return;
    // Must come before CreateAll, since room reserved after the entries are added would serve
    // nothing.
    BaseModule::reserveEntries(448);
    CreateAll(isDebug);
    // Set last, so if a kind throws while being built, the catalogue is not marked as made.
    BaseModule::markEntriesMade();
}

bool ModuleCatalogue::isInited() { return BaseModule::entriesMade(); }

void ModuleCatalogue::reset() {
    // Runs while the entries still exist, because the dependents hold pointers to them.
    BaseModule::resetDependents();
    // The grids hold plain pointers, so they are emptied before the entries go; otherwise a named
    // view such as MissileWeapon::FirstD could be left pointing at a dropped entry.
    ClearAll();
    BaseModule::clearEntries();
}

// Taking a callback lets the dependent table register itself, so this code needs no include of it.
// The type is a plain function pointer: a lambda with captures does not fit.
void ModuleCatalogue::setDependentReset(void (*clear)()) { BaseModule::setDependentReset(clear); }

// Neither checks nor sets the made flag, so calling it directly on a built catalogue would create
// the entries again; go through Init. A new kind added after the last call leaves the existing
// order as it was, and needs its matching line in ClearAll.
void ModuleCatalogue::CreateAll(bool isDebug) {
    CanonWeapon::CreateEntries();
    CargoRack::CreateEntries();
    ChaffLauncher::CreateEntries();
    DeepSpaceDrive::CreateEntries();
    DefenceTurret::CreateEntries();
    FuelScoop::CreateEntries();
    FuelTank::CreateEntries();
    Hull::CreateEntries();
    LaserWeapon::CreateEntries();
    FragmentCanonWeapon::CreateEntries();
    PulseLaserWeapon::CreateEntries();
    LifeSupport::CreateEntries();
    MiningWeapon::CreateEntries();
    MissileWeapon::CreateEntries();
    PlanetScanner::CreateEntries();
    PowerDistributor::CreateEntries();
    PowerPlant::CreateEntries();
    Shields::CreateEntries();
    ShieldsBooster::CreateEntries();
    SpectrumAnalyzer::CreateEntries();
    Thrusters::CreateEntries();
    Heatsink::CreateEntries();
    Sensors::CreateEntries();
    RepairModule::CreateEntries();
    ShieldCellBank::CreateEntries();
    HullReinforcement::CreateEntries();
    PirateScanner::CreateEntries();
    CargoScanner::CreateEntries();
    // The only kind here that is given the flag; the other 42 build the same way whatever its
    // value.
    DeepSpaceDriveBooster::CreateEntries(isDebug);
    VehicleHangar::CreateEntries();
    PhaseAnalyser::CreateEntries();
    GaussWeapon::CreateEntries();
    RailgunWeapon::CreateEntries();
    TorpedoWeapon::CreateEntries();
    CargoDroneController::CreateEntries();
    SeismicCharges::CreateEntries();
    ExperimentalModule::CreateEntries();
    ExperimentalModule2::CreateEntries();
    FighterHangar::CreateEntries();
    HookWeapon::CreateEntries();
    TitanLanceWeapon::CreateEntries();
    MineWeapon::CreateEntries();
    PlasmaGunWeapon::CreateEntries();
}

// Covers the same 43 kinds as CreateAll. A kind left out would keep its old pointers after a
// reset. Clearing a grid that is already empty just writes nullptr again, so this can run before
// any build.
void ModuleCatalogue::ClearAll() {
    CanonWeapon::ClearEntries();
    CargoRack::ClearEntries();
    ChaffLauncher::ClearEntries();
    DeepSpaceDrive::ClearEntries();
    DefenceTurret::ClearEntries();
    FuelScoop::ClearEntries();
    FuelTank::ClearEntries();
    Hull::ClearEntries();
    LaserWeapon::ClearEntries();
    FragmentCanonWeapon::ClearEntries();
    PulseLaserWeapon::ClearEntries();
    LifeSupport::ClearEntries();
    MiningWeapon::ClearEntries();
    MissileWeapon::ClearEntries();
    PlanetScanner::ClearEntries();
    PowerDistributor::ClearEntries();
    PowerPlant::ClearEntries();
    Shields::ClearEntries();
    ShieldsBooster::ClearEntries();
    SpectrumAnalyzer::ClearEntries();
    Thrusters::ClearEntries();
    Heatsink::ClearEntries();
    Sensors::ClearEntries();
    RepairModule::ClearEntries();
    ShieldCellBank::ClearEntries();
    HullReinforcement::ClearEntries();
    PirateScanner::ClearEntries();
    CargoScanner::ClearEntries();
    DeepSpaceDriveBooster::ClearEntries();
    VehicleHangar::ClearEntries();
    PhaseAnalyser::ClearEntries();
    GaussWeapon::ClearEntries();
    RailgunWeapon::ClearEntries();
    TorpedoWeapon::ClearEntries();
    CargoDroneController::ClearEntries();
    SeismicCharges::ClearEntries();
    ExperimentalModule::ClearEntries();
    ExperimentalModule2::ClearEntries();
    FighterHangar::ClearEntries();
    HookWeapon::ClearEntries();
    TitanLanceWeapon::ClearEntries();
    MineWeapon::ClearEntries();
    PlasmaGunWeapon::ClearEntries();
}
