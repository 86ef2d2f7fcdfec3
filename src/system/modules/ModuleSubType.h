/*
 * Gives each kind of module a single fixed object, which a module's constructor passes to its base
 * class to state its kind. AllTypes holds pointers to these objects so that code can walk the
 * kinds without naming them. The private constructor and the deleted copy operations stop outside
 * code from making another object, so two kinds are equal only when their addresses are.
 */
#pragma once
// The category of a module: one per module kind. A closed set of 43 values
// compared by identity. The type name builds the display-text keys and, with
// the entry code, identifies a module in saved games.
#include <array>

class ModuleSubType {
public:
    static const ModuleSubType CargoRack;
    static const ModuleSubType FuelTank;
    static const ModuleSubType Hull;
    static const ModuleSubType DeepSpaceDrive;
    static const ModuleSubType FuelScoop;
    static const ModuleSubType LifeSupport;
    static const ModuleSubType Sensors;
    static const ModuleSubType CargoScanner;
    static const ModuleSubType PirateScanner;
    static const ModuleSubType PhaseAnalyzer;
    static const ModuleSubType PlanetaryVehicle;
    static const ModuleSubType PlanetScanner;
    static const ModuleSubType PowerDistributor;
    static const ModuleSubType PowerPlant;
    static const ModuleSubType Shields;
    static const ModuleSubType Thrusters;
    static const ModuleSubType LaserWeapon;
    static const ModuleSubType GaussWeapon;
    static const ModuleSubType RailgunWeapon;
    static const ModuleSubType SeismicCharges;
    static const ModuleSubType HookWeapon;
    static const ModuleSubType CannonWeapon;
    static const ModuleSubType FragmentCannonWeapon;
    static const ModuleSubType PulseLaserWeapon;
    static const ModuleSubType PlasmaGunWeapon;
    static const ModuleSubType MissileWeapon;
    static const ModuleSubType MiningWeapon;
    static const ModuleSubType ShieldsBooster;
    static const ModuleSubType ShieldCellBank;
    static const ModuleSubType HullReinforcement;
    static const ModuleSubType DefenceTurret;
    static const ModuleSubType ChaffLauncher;
    static const ModuleSubType SpectrumAnalyzer;
    static const ModuleSubType Heatsink;
    static const ModuleSubType RepairModule;
    static const ModuleSubType DeepSpaceDriveBooster;
    static const ModuleSubType FighterHangar;
    static const ModuleSubType CargoDroneController;
    static const ModuleSubType TorpedoWeapon;
    static const ModuleSubType TitanLanceWeapon;
    static const ModuleSubType MineWeapon;
    static const ModuleSubType ExperimentalBooster;
    static const ModuleSubType Experimental2Booster;
    // The length is part of the type, so a new kind needs a declaration, a definition, an entry
    // here and a larger count. With fewer than 43 initialisers the remaining elements would be
    // null.
    static const std::array<const ModuleSubType*, 43> AllTypes;

    // Only the pointer is kept, so the text must outlive the object, as a string literal does.
    const char* const _typeName;

    ModuleSubType(const ModuleSubType&) = delete;
    ModuleSubType& operator=(const ModuleSubType&) = delete;

private:
    // constexpr allows the objects to be built at compile time, before any start-up code reads
    // them.
    constexpr explicit ModuleSubType(const char* typeName) : _typeName(typeName) {}
};
