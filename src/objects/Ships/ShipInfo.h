#pragma once
// The derived figures of one fitted ship (shield and hull maxima and
// regeneration, top speeds, acceleration, braking and turn rate, mass,
// scanner ranges, weapon reach, jump data, armour and heat factors,
// experimental bonuses) and the running state that belongs to the ship as a
// whole (temperature, charge counts of the external modules, cached slot
// indexes, the mass-lock list). The current hull, shield and fuel points live
// in the fitted modules and are reached through Hull, Shield and Fuel.
// recalc recomputes the figures whenever the fittings change.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "system/modules/FittedFigures.h"

class CargoData;
class ModuleGrade;
class ModuleSubType;
class Modules;
class PlayerFigures;
class Ship;
class ShipType;

class ShipInfo : public FittedFigures {
public:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    // Links the slot set, the hull type and the player the figures compare
    // themselves with (none: never the player's), and runs the first recalc(false, true).
    ShipInfo(Modules* modules, const ShipType* type, const PlayerFigures* player = nullptr);
    ShipInfo(const ShipInfo&) = delete;
    ShipInfo& operator=(const ShipInfo&) = delete;

    std::string shipName;
    double ShieldMax = 0;
    double ShieldReg = 0;
    double ShieldRegBroken = 0;
    double FuelScopingMax = 0;
    int32_t FuelScoopIndex = -1;
    double Acceleration = 0;
    double DeAcceleration = 0;
    double AfterburnerPowerRequements = 0;
    double Rotation = 0;
    double SpeedMax = 0;
    double SpeedMaxEmpty = 0;
    double SpeedMaxWithPriority = 0;
    double SpeedMaxEmptyWithPriority = 0;
    double HullMax = 0;
    int32_t FighterHangarIndex = -1;
    int32_t ChaffIndex = -1;
    int32_t HeatsinkIndex = -1;
    int32_t ShieldCellsIndex = -1;
    int32_t DefenceTurret = -1;
    int32_t SensorsDistance = -1;
    int32_t PlanetScannerDistance = -1;
    int32_t scannerCargoDist = 0;
    int32_t scannerPhaseDist = 0;
    int32_t scannerPirateDist = 0;
    double scannerCargoTime = 0;
    double scannerPirateTime = 0;
    double dsdBoost = 0;
    double weaponAngle = 0;
    double weaponDist = 0;
    // 11.25 / hullRating + 0.55; a hull type without a rating counts as rating 1.
    double armorStrenght = 1;
    double PowerPlantBoost = NaN;
    double OverheatCoolingBoost = NaN;
    double KineticDamageBoost = NaN;
    double EnergyDamageBoost = NaN;
    double ExplosionDamageBoost = NaN;
    bool firstInit = true;
    double prevMass = 0;
    double shieldsBase = 0;
    double FuelJump = 6;
    double FuelScoping = 0;
    double JumpMaxFullFuel = 0;
    double Temperature = 50;
    double TemperatureBase = 50;
    double TemperatureDamage = 0.1;
    double TemperatureIncrease = 1;
    double Speed = 0;
    double speedFromKMtoLs = 0.0165;
    double AccelerationBonus = 0;
    double MassTotal = 0;
    double ShieldsPipDmgKoefDecrease = 1;
    // The ship's hold; never null.
    std::shared_ptr<CargoData> cargo;
    std::vector<uint32_t> _weaponIDsStraight;
    int32_t chaffCount = 0, chaffCountT = 0;
    int32_t turretCount = 0, turretCountT = 0;
    int32_t heatCount = 0, heatCountT = 0;
    int32_t cellsCount = 0, cellsCountT = 0;
    int32_t fightersCount = 0, fightersCountT = 0;
    // The ships that attacked this one, in order of first attack (weak: a
    // destroyed attacker reads as expired).
    std::vector<std::weak_ptr<Ship>> MASS_LOCK;
    int32_t MASS_LOCK_len = 0;
    int32_t MASS_LOCK_maxWeight = 0;
    bool MASS_LOCK_enabled = false;

    // --- lifecycle and recalculation ---
    void Destroy();
    void recalc(bool keepIntegrity = false, bool announce = true);

    // --- what the slot set reads and tells (FittedFigures) ---
    double powerPlantBoost() const override { return PowerPlantBoost; }
    double shieldMax() const override { return ShieldMax; }
    double hullMax() const override { return HullMax; }
    void fittingsChanged() override { recalc(false, true); }
    bool isPlayers() const override { return isPlayer(); }

    // --- formulas ---
    void MassCalc();
    double HullMax_calc();
    double ShieldMax_calc();
    double ShieldReg_calc();
    double ShieldRegBroken_calc();
    double FuelScopingMax_calc();
    double SpeedMax_calc();
    double SpeedMaxEmpty_calc();
    double SpeedCalc(double shipMass, double optimalShipMass, const ModuleGrade* thrusterGrade) const;
    double AfterburnerPowerRequements_calc() const;
    double Acceleration_calc() const;
    double Rotation_calc() const;

    // --- module state ---
    double Hull() const;
    void Hull(double value);
    double Shield() const;
    void Shield(double value);
    bool ShieldIsBroken() const;
    void ShieldIsBroken(bool value);
    double FuelMax() const;
    double Fuel() const;
    void Fuel(double value);

    // Cached slot indexes: first slot of that kind, or -1.
    int32_t ChaffId();
    int32_t RockDefId();
    int32_t ShieldsId();

    // --- power pips and energy stores ---
    double PowerTotal() const;
    double PowerAvailable() const;
    double PowerEngines() const;
    double PowerWeapons() const;
    double PowerSystem() const;
    double PowerPriorityEngines() const;
    double PowerPriorityWeapons() const;
    double PowerPrioritySystem() const;
    double GetShieldsPipDmgKoefDecrease() const;
    double GetSpeedPipKoefIncrease() const;
    void addPowerPriorityEngines();
    void addPowerPriorityWeapons();
    void addPowerPrioritySystem();

    // Cargo capacity of the fitted cargo racks.
    int32_t fullCargo() const;
    // Jump range for this fuel mass; with a distance (not -1) also FuelJump.
    double CalcJump(double fuelMass, double jumpDistance);
    // Slot of the first mining laser, -1 without one.
    int32_t MiningLaserID();
    // Weapon slot indexes by largest size class (element s-1: size s).
    const std::vector<std::vector<uint32_t>>& weaponIDs();
    void RecalcAmmo();
    // Fires one charge of an external module of that category; true when fired.
    bool ActivateExternal(const ModuleSubType* subType);
    // Gives every fitted module the engineer delta of its level.
    void CalcUpgrades();

    Modules* modules() const { return modulesLink; }
    const ShipType* type() const { return typeLink; }

private:
    // Hull mass clamped to 0.8 M .. 2 M.
    double hullMass() const;
    double optimalMass() const;
    double gameDynamic() const;
    int32_t cachedIndex(int32_t& cache, const ModuleSubType* category);
    bool isPlayer() const;

    Modules* modulesLink;
    const ShipType* typeLink;
    const PlayerFigures* playerLink;
    int32_t _ChaffId = 0;
    int32_t _RockDefId = 0;
    int32_t _ShieldsId = 0;
    int32_t _hasMiningLaser = -2;
    bool _weaponIDsValid = false;
    std::vector<std::vector<uint32_t>> _weaponIDs;
};
