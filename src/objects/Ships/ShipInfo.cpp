/*
 * Turns a ship's modules, type, cargo and player state into working figures such as mass, speed,
 * shields, hull, jump range and ammunition counts. recalc drives this, calling the _calc formulas
 * in a fixed order because later steps read fields that earlier ones set. Live state such as hull
 * integrity, fuel and shield charge stays in the modules, and the accessors read and write it
 * there. Module indexes and weapon lists are cached between calls and reset in recalc, so it has
 * to run after modules change. Moving a pip refreshes only the figures that depend on pips.
 */
#include "objects/Ships/ShipInfo.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Clock.h"
#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/events/Bus.h"
#include "objects/Ships/PlayerFigures.h"
#include "system/ShipType.h"
#include "base/GameGlobals.h"
#include "system/Events.h"
#include "system/MathE.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData2.h"
#include "system/Save/Module.h"
#include "system/Save/Save.h"
#include "system/Save/SettingsSave.h"
#include "system/modules/BaseModule.h"
#include "system/modules/CargoRack.h"
#include "system/modules/CargoScanner.h"
#include "system/modules/DeepSpaceDrive.h"
#include "system/modules/DeepSpaceDriveBooster.h"
#include "system/modules/FuelScoop.h"
#include "system/modules/FuelTank.h"
#include "system/modules/Hull.h"
#include "system/modules/HullReinforcement.h"
#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"
#include "system/Fitting/ModuleUpgrade.h"
#include "system/Fitting/ModuleUpgrades.h"
#include "system/Fitting/Modules.h"
#include "system/modules/PhaseAnalyser.h"
#include "system/modules/PirateScanner.h"
#include "system/modules/PlanetScanner.h"
#include "system/modules/PowerDistributor.h"
#include "system/modules/Sensors.h"
#include "system/modules/Shields.h"
#include "system/modules/ShieldsBooster.h"
#include "system/modules/Thrusters.h"

namespace {

// Gives null for a missing module set, an empty slot or a module of another kind, so one null test
// by the caller covers all three.
template <class Kind>
const Kind* entryOf(const Modules* modules, int32_t slot) {
    if (!modules) return nullptr;
    const Module* m = modules->at(slot);
    return m ? dynamic_cast<const Kind*>(m->Type()) : nullptr;
}

} // namespace

// The cargo object has to exist before recalc runs, since the speed and jump formulas read its
// total. A null modules or type is accepted: recalc then logs the problem and leaves the figures
// alone.
ShipInfo::ShipInfo(Modules* modules, const ShipType* type, const PlayerFigures* player)
    : cargo(std::make_shared<CargoData>()), modulesLink(modules), typeLink(type), playerLink(player) {
    recalc(false, true);
}

// Decided by identity: the player's ship is the one whose ShipInfo is this very object.
bool ShipInfo::isPlayer() const {
    const ShipInfo* p = playerLink ? playerLink->playerInfo() : nullptr;
    return p != nullptr && p == this;
}

double ShipInfo::gameDynamic() const {
    return GameGlobals::save_settings ? GameGlobals::save_settings->_settings2.game_dynamic : 1.0;
}

// --- recalculation ---

void ShipInfo::recalc(bool keepIntegrity, bool announce) {
    // The figures need a hull, thrusters and a fuel tank in their main slots
    // and a drive (or nothing) in slot 4; otherwise the last figures stand.
    if (!modulesLink || !typeLink || !entryOf<::Hull>(modulesLink, 0) || !entryOf<Thrusters>(modulesLink, 2) ||
        !entryOf<FuelTank>(modulesLink, 6) || (modulesLink->at(4) && !entryOf<DeepSpaceDrive>(modulesLink, 4))) {
        // No figure has been written yet, so leaving here keeps the earlier set whole. Steps 12
        // and 15 dereference the hull in slot 0 without a check and rely on this exit.
        engine::Log::errorOnce("ship figures: a main slot lacks its module (hull, thrusters, tank or drive); "
                               "the previous figures are kept");
        return;
    }
    Modules& mods = *modulesLink;
    const double gd = gameDynamic();

    // 1-2
    CalcUpgrades();
    // Zero marks a cached index as not looked up. The reset must come before the shield formulas,
    // which call ShieldsId() and could otherwise use a slot whose module has changed.
    _ShieldsId = 0;
    _RockDefId = 0;
    _ChaffId = 0;
    dsdBoost = 0;

    // 3
    ShieldMax = ShieldMax_calc();
    ShieldReg = ShieldReg_calc();
    ShieldRegBroken = ShieldRegBroken_calc();
    FuelScopingMax = FuelScopingMax_calc();
    SpeedMax = SpeedMax_calc();
    SpeedMaxEmpty = SpeedMaxEmpty_calc();
    // MassTotal has to be ready before CalcJump in step 6. The speeds above don't need it, as they
    // work from hullMass().
    MassCalc();
    RecalcAmmo();

    // 4: a running drive booster
    {
        const int32_t j = mods.GetModulesIndexByCategory(&ModuleSubType::DeepSpaceDriveBooster);
        const auto* booster = j >= 0 ? entryOf<DeepSpaceDriveBooster>(modulesLink, j) : nullptr;
        // A booster that is fitted but switched off counts for nothing. The value must be set
        // before CalcJump, which adds it to the range.
        dsdBoost = (booster && mods.isOnModule(j)) ? booster->jumpRange : 0;
    }

    // 5: weapon reach of the player's ship
    if (isPlayer()) {
        // Starting values that weapons can only raise: a player ship with no weapon beyond them
        // keeps an angle of 0.02 and a range of 10.
        weaponAngle = 0.02;
        weaponDist = 10;
        const int32_t n = mods.size();
        for (int32_t i = 0; i < n; ++i) {
            const Module* m = mods.at(i);
            if (!m || !m->Type()) continue;
            if (m->Type()->fireAngle > weaponAngle) weaponAngle = m->Type()->fireAngle;
            if (m->Type()->weaponrange > weaponDist) weaponDist = m->Type()->weaponrange;
        }
    }

    // 6
    const double r = CalcJump(FuelMax(), -1);

    // 7
    _weaponIDsValid = false;
    _weaponIDs.clear();
    _weaponIDsStraight.clear();
    _hasMiningLaser = -2;

    // 8-9
    Acceleration = Acceleration_calc();
    // With a game dynamic of 1 the divisor is 0.2 * 0.5 + 1 = 1.1, so braking is a little weaker
    // than acceleration; at 0.8 the two are equal.
    DeAcceleration = Acceleration / ((gd - 0.8) * 0.5 + 1);
    AfterburnerPowerRequements = AfterburnerPowerRequements_calc() * 0.99;
    Rotation = Rotation_calc();

    // 10
    ChaffIndex = mods.GetModulesIndexByCategory(&ModuleSubType::ChaffLauncher);
    ShieldCellsIndex = mods.GetModulesIndexByCategory(&ModuleSubType::ShieldCellBank);
    DefenceTurret = mods.GetModulesIndexByCategory(&ModuleSubType::DefenceTurret);
    FighterHangarIndex = mods.GetModulesIndexByCategory(&ModuleSubType::FighterHangar);
    HeatsinkIndex = mods.GetModulesIndexByCategory(&ModuleSubType::Heatsink);

    // 11: ranges, whether the module runs or not
    {
        const int32_t j = mods.GetModulesIndexByCategory(&ModuleSubType::Sensors);
        const auto* sensors = j >= 0 ? entryOf<::Sensors>(modulesLink, j) : nullptr;
        // Sensors with distance 100 and an upgrade of 0.2 reach 120; a ship without sensors still
        // gets 40. The planet scanner below takes no upgrade and falls back to 50.
        SensorsDistance = sensors ? engine::toInt32(sensors->distance * (1 + mods.at(j)->upgrade.distance)) : 40;
        const int32_t k = mods.GetModulesIndexByCategory(&ModuleSubType::PlanetScanner);
        const auto* scanner = k >= 0 ? entryOf<::PlanetScanner>(modulesLink, k) : nullptr;
        PlanetScannerDistance = scanner ? engine::toInt32(scanner->scanDist) : 50;
    }

    // 12: hull maximum, keeping the hull share
    {
        Module* hull = mods.at(0);
        const double m = HullMax_calc();
        double p = 1;
        // HullMax still holds the previous maximum here. With 150 integrity out of 200 and a new
        // maximum of 300, p is 0.75 and the hull becomes 225. With no previous maximum p stays 1,
        // so the hull starts full.
        if (HullMax > 0) {
            p = hull->integrity / HullMax;
            // A stored integrity of 0 is taken as a full hull.
            if (p == 0) p = 1;
        }
        if (HullMax != m) {
            // With keepIntegrity the stored points stay as they are, and only the cap below can
            // lower them.
            if (!keepIntegrity) hull->integrity = m * p;
            HullMax = m;
        }
        hull->integrityMax = m;
        if (hull->integrity > m) hull->integrity = m;
    }

    // 13: scanner ranges
    {
        auto firstDistance = [&](const ModuleSubType* category) -> int32_t {
            // The first module of the category supplies the range, and 0 means there is none. The
            // entry is tried as each scanner class in turn to reach its distance.
            const int32_t j = mods.GetModulesIndexByCategory(category);
            if (j < 0) return 0;
            const BaseModule* e = mods.at(j)->Type();
            if (const auto* s = dynamic_cast<const ::PirateScanner*>(e)) return engine::toInt32(s->distance);
            if (const auto* s = dynamic_cast<const ::CargoScanner*>(e)) return engine::toInt32(s->distance);
            if (const auto* s = dynamic_cast<const ::PhaseAnalyser*>(e)) return engine::toInt32(s->distance);
            return 0;
        };
        scannerPirateDist = firstDistance(&ModuleSubType::PirateScanner);
        scannerCargoDist = firstDistance(&ModuleSubType::CargoScanner);
        scannerPhaseDist = firstDistance(&ModuleSubType::PhaseAnalyzer);
    }

    // 14: the player's mass announcement and the long-jump achievement
    if (announce && isPlayer()) {
        const double w = MassTotal + cargo->cargoTotal();
        // Comparing with the mass seen last time keeps a recalculation that leaves the mass
        // unchanged from sending the event.
        if (prevMass != w) engine::Bus::get().dispatchEventWith(Events::SHIP_RECALC, true);
        prevMass = w;
        if (r > 30 && playerLink) playerLink->unlockLongJump();
    }

    // 15
    TemperatureIncrease = entryOf<::Hull>(modulesLink, 0)->thermalResistKoef * 0.5 + 0.5;

    // 16
    ShieldsPipDmgKoefDecrease = GetShieldsPipDmgKoefDecrease();
    // refreshPipFigures repeats these products when pips move between recalculations, so the two
    // places must agree.
    SpeedMaxWithPriority = SpeedMax * GetSpeedPipKoefIncrease();
    SpeedMaxEmptyWithPriority = SpeedMaxEmpty * GetSpeedPipKoefIncrease();

    // 17: a hull type without an armour rating takes damage as dealt.
    armorStrenght = typeLink->hullRating > 0 ? 11.25 / typeLink->hullRating + 0.55 : 1.0;

    // 18: experimental bonuses, each scaled from the figures before this step
    {
        const std::vector<int32_t> list = mods.GetModulesIndexesByCategory(&ModuleSubType::Experimental2Booster);
        // Bonuses are taken from these starting values so that several modules add up instead of
        // compounding: a ShieldReg of 2 with two boosts of 0.1 becomes 2.4, not 2.42.
        const double R0 = ShieldReg, B0 = ShieldRegBroken, A0 = Acceleration, D0 = DeAcceleration, T0 = Rotation;
        const double P0 = PlanetScannerDistance;
        // The loop accumulates into these fields, so without the reset each recalculation would
        // add the same bonuses again.
        PowerPlantBoost = 0;
        OverheatCoolingBoost = 0;
        KineticDamageBoost = 0;
        EnergyDamageBoost = 0;
        ExplosionDamageBoost = 0;
        // A new experimental module takes its seed from the game in play.
        const auto& game = Save::current;
        int32_t* gameSeed = game && game->_extra2 ? &game->_extra2->experementalModuleRndSeed : nullptr;
        for (int32_t k : list) {
            Module* m = mods.at(k);
            if (!m) continue;
            // Comes first, so that the boosts read below belong to a module whose stats have been
            // set.
            m->SetExperementalStats(gameSeed);
            dsdBoost += m->fsdBoost;
            // Scaled from shieldsBase, the strength before shield boosters, so the two kinds of
            // boost don't multiply each other.
            ShieldMax += shieldsBase * m->shieldsBoost;
            ShieldReg += R0 * m->shieldsRegBoost;
            ShieldRegBroken += B0 * m->shieldsRegBoost;
            Acceleration += A0 * m->thrustersBoost;
            DeAcceleration += D0 * m->thrustersBoost;
            Rotation += T0 * m->thrustersBoost;
            PlanetScannerDistance = engine::toInt32(PlanetScannerDistance + P0 * m->scannerBoost);
            PowerPlantBoost += m->powerBoost;
            OverheatCoolingBoost += m->overheatCoolingBoost;
            KineticDamageBoost += m->kineticDamageBoost;
            EnergyDamageBoost += m->energyDamageBoost;
            ExplosionDamageBoost += m->explosionDamageBoost;
        }
    }
}

// Afterwards the slot accessors give their defaults (0, and true for ShieldIsBroken) and recalc
// returns early. Formulas such as HullMax_calc use the link unchecked and must not be called any
// more.
void ShipInfo::Destroy() {
    modulesLink = nullptr;
    MASS_LOCK.clear();
}

// --- formulas ---

double ShipInfo::hullMass() const {
    const double M = typeLink->mass;
    const auto* hull = entryOf<::Hull>(modulesLink, 0);
    // The result is held between 0.8 and 2 times the type's mass. For a mass of 100, a multiplier
    // of -0.5 gives 50 and is raised to 80, while 1.5 gives 250 and is cut to 200.
    double h = M * (1 + (hull ? hull->massMultiplier : 0));
    if (h < M * 0.8) h = M * 0.8;
    if (h > M + M) h = M + M;
    return h;
}

double ShipInfo::optimalMass() const {
    const auto* thr = entryOf<Thrusters>(modulesLink, 2);
    if (!thr) return 0;
    return thr->shipMassOptimal * (1 + modulesLink->at(2)->upgrade.shipMassOptimal);
}

// Covers the hull and modules only; CalcJump adds fuel and cargo itself, so including them here
// would count them twice.
void ShipInfo::MassCalc() {
    if (!modulesLink || !typeLink) return;
    MassTotal = hullMass();
    const int32_t n = modulesLink->size();
    for (int32_t i = 0; i < n; ++i) {
        const Module* m = modulesLink->at(i);
        if (!m || !m->Type()) continue;
        // A module of mass 10 with a mass upgrade of -0.2 adds 10 - 2 = 8.
        MassTotal = (MassTotal + m->Type()->mass) + m->upgrade.mass * m->Type()->mass;
    }
}

double ShipInfo::HullMax_calc() {
    const auto* hull = entryOf<::Hull>(modulesLink, 0);
    // The hull module scales the type's figure, while reinforcements add flat points: 100 * (1 +
    // 0.5) + 30 = 180.
    double total = typeLink->hull * (1 + (hull ? hull->hull : 0));
    for (const BaseModule* e : modulesLink->GetModulesByCategory(&ModuleSubType::HullReinforcement))
        if (const auto* r = dynamic_cast<const ::HullReinforcement*>(e)) total += r->hull;
    return total;
}

// Also stores shieldsBase, which step 18 of recalc reads, so this has to run before that step.
double ShipInfo::ShieldMax_calc() {
    const int32_t id = ShieldsId();
    const auto* S = id >= 0 ? entryOf<::Shields>(modulesLink, id) : nullptr;
    if (!S) return 0;
    const ModuleUpgradeBoost& u = modulesLink->at(id)->upgrade;
    const double M = typeLink->mass;
    // erf levels off towards 1, so a generator whose optimal mass is already large for the ship
    // gains little from a larger one.
    shieldsBase = typeLink->shields * (MathE::erf(S->optimalMass * 1.0228 / M) * 0.53821 + S->decr_koef * (-0.0588) + 0.56377) *
                  (1 + u.shieldStrength);
    double b = 0;
    for (const BaseModule* e : modulesLink->GetModulesByCategory(&ModuleSubType::ShieldsBooster))
        if (const auto* sb = dynamic_cast<const ::ShieldsBooster*>(e)) b += sb->boostPercent;
    // Booster percentages are summed and applied once: a base of 200 with boosters of 10 and 20
    // gives 260, not 264.
    return shieldsBase + shieldsBase * b / 100;
}

// Depends on the generator and its upgrade alone; boosters and the ship's mass play no part.
double ShipInfo::ShieldReg_calc() {
    const int32_t id = ShieldsId();
    const auto* S = id >= 0 ? entryOf<::Shields>(modulesLink, id) : nullptr;
    if (!S) return 0;
    return S->reg * (1 + modulesLink->at(id)->upgrade.reg);
}

double ShipInfo::ShieldRegBroken_calc() {
    const int32_t id = ShieldsId();
    const auto* S = id >= 0 ? entryOf<::Shields>(modulesLink, id) : nullptr;
    if (!S) return 0;
    return S->reg_broken * (1 + modulesLink->at(id)->upgrade.reg_broken);
}

// Sets FuelScoopIndex as a side effect, so the index and the returned rate describe the same
// module.
double ShipInfo::FuelScopingMax_calc() {
    const int32_t j = modulesLink->GetModulesIndexByCategory(&ModuleSubType::FuelScoop);
    const auto* scoop = j >= 0 ? entryOf<::FuelScoop>(modulesLink, j) : nullptr;
    if (scoop) {
        FuelScoopIndex = j;
        return scoop->scoopSpeed;
    }
    FuelScoopIndex = -1;
    return 0;
}

double ShipInfo::SpeedCalc(double shipMass, double optimalShipMass, const ModuleGrade* thrusterGrade) const {
    const double g = thrusterGrade ? thrusterGrade->_gradeMultiplier : 1;
    if (!(shipMass > 0)) return 0; // no mass: the callers' floor of 0.5 applies
    // The last factor equals 1 + (g - 1) / 35: a grade multiplier of 1 changes nothing and 8 gives
    // 1.2. Mass acts through a square root, so a ship at four times its optimal mass gets half the
    // speed.
    return typeLink->speedMax * std::sqrt(optimalShipMass / shipMass) * speedFromKMtoLs * (g / 35 + 1 - 1.0 / 35);
}

// Leaves out cargo and fuel. The floor of 0.5 also covers missing thrusters, where optimalMass()
// is 0.
double ShipInfo::SpeedMaxEmpty_calc() {
    const Module* thr = modulesLink->at(2);
    return std::max(SpeedCalc(hullMass(), optimalMass(), thr && thr->Type() ? thr->Type()->grade : nullptr), 0.5);
}

// Uses the cargo and fuel of this moment, so the stored SpeedMax lags behind them until the next
// recalc.
double ShipInfo::SpeedMax_calc() {
    const Module* thr = modulesLink->at(2);
    return std::max(SpeedCalc(hullMass() + cargo->cargoTotal() + Fuel(), optimalMass(),
                              thr && thr->Type() ? thr->Type()->grade : nullptr),
                    0.5);
}

double ShipInfo::AfterburnerPowerRequements_calc() const { return typeLink->MinBoostEnergy; }
// This and Rotation_calc read the SpeedMax field, so recalc has to set it first. With a game
// dynamic of 1, rotation comes to a tenth of SpeedMax.
double ShipInfo::Acceleration_calc() const { return SpeedMax / 4.5 * std::sqrt(gameDynamic()); }
double ShipInfo::Rotation_calc() const { return SpeedMax / 600 * 60 * gameDynamic(); }

// --- module state ---

double ShipInfo::Hull() const {
    const Module* m = modulesLink ? modulesLink->at(0) : nullptr;
    return m ? m->integrity : 0;
}

// No limit is applied here; recalc is what cuts integrity back to the maximum.
void ShipInfo::Hull(double value) {
    if (Module* m = modulesLink ? modulesLink->at(0) : nullptr) m->integrity = value;
}

double ShipInfo::Fuel() const {
    const Module* m = modulesLink ? modulesLink->at(6) : nullptr;
    return m ? m->fuel : 0;
}

void ShipInfo::Fuel(double value) {
    if (Module* m = modulesLink ? modulesLink->at(6) : nullptr) m->fuel = value;
}

double ShipInfo::FuelMax() const {
    const auto* tank = entryOf<FuelTank>(modulesLink, 6);
    return tank ? tank->tank : 0;
}

double ShipInfo::Shield() const {
    // Looking up the slot may fill the cached index, hence the const_cast in a const getter.
    const int32_t id = const_cast<ShipInfo*>(this)->ShieldsId();
    const Module* m = (id >= 0 && modulesLink) ? modulesLink->at(id) : nullptr;
    return m ? m->shields : 0;
}

void ShipInfo::Shield(double value) {
    const int32_t id = ShieldsId();
    if (Module* m = (id >= 0 && modulesLink) ? modulesLink->at(id) : nullptr) m->shields = value;
}

bool ShipInfo::ShieldIsBroken() const {
    const int32_t id = const_cast<ShipInfo*>(this)->ShieldsId();
    const Module* m = (id >= 0 && modulesLink) ? modulesLink->at(id) : nullptr;
    // A ship without a shield generator reports a broken shield, in line with Shield() returning
    // 0.
    return m ? m->shieldsIsBroken : true;
}

void ShipInfo::ShieldIsBroken(bool value) {
    const int32_t id = ShieldsId();
    if (Module* m = (id >= 0 && modulesLink) ? modulesLink->at(id) : nullptr) m->shieldsIsBroken = value;
}

// Zero means not looked up yet, but it is also the true index when slot 0 itself holds the
// category; the search is then skipped and 0 returned. Any other result, including the negative
// one for no such module, stays until recalc resets it. Without modules an unset cache also
// returns 0, so callers test modulesLink as well.
int32_t ShipInfo::cachedIndex(int32_t& cache, const ModuleSubType* category) {
    if (cache == 0 && modulesLink) {
        const Module* slot0 = modulesLink->at(0);
        if (!slot0 || !slot0->Type() || slot0->Type()->category != category)
            cache = modulesLink->GetModulesIndexByCategory(category);
    }
    return cache;
}

int32_t ShipInfo::ChaffId() { return cachedIndex(_ChaffId, &ModuleSubType::ChaffLauncher); }
int32_t ShipInfo::RockDefId() { return cachedIndex(_RockDefId, &ModuleSubType::DefenceTurret); }
int32_t ShipInfo::ShieldsId() { return cachedIndex(_ShieldsId, &ModuleSubType::Shields); }

// --- pips and energy stores ---

double ShipInfo::PowerTotal() const { return modulesLink ? modulesLink->UsingPower() : 0; }
double ShipInfo::PowerAvailable() const { return modulesLink ? modulesLink->AvailablePower() : 0; }
double ShipInfo::PowerPriorityEngines() const { return modulesLink ? modulesLink->powerEngPrior : 0; }
double ShipInfo::PowerPriorityWeapons() const { return modulesLink ? modulesLink->powerWepPrior : 0; }
double ShipInfo::PowerPrioritySystem() const { return modulesLink ? modulesLink->powerSysPrior : 0; }

namespace {

// A store of 30 in a capacity of 40 gives 0.75, and 50 in 40 is held at 1.
double fillRatio(double store, double capacity) {
    if (!(capacity > 0)) return 0; // no distributor capacity: an empty store
    double r = store / capacity;
    if (r > 1) r = 1;
    if (r < 0) r = 0;
    return r;
}

} // namespace

// Slot 3 is the distributor's slot; the three getters here return 0 when it holds no distributor.
double ShipInfo::PowerSystem() const {
    const auto* d = entryOf<PowerDistributor>(modulesLink, 3);
    return d ? fillRatio(modulesLink->powerSys, d->powerCapacitySys) : 0;
}

double ShipInfo::PowerWeapons() const {
    const auto* d = entryOf<PowerDistributor>(modulesLink, 3);
    return d ? fillRatio(modulesLink->powerWep, d->powerCapacityWep) : 0;
}

double ShipInfo::PowerEngines() const {
    const auto* d = entryOf<PowerDistributor>(modulesLink, 3);
    return d ? fillRatio(modulesLink->powerEng, d->powerCapacityEng) : 0;
}

// Matches whole pips only, so 0 or a value between steps gives 1.0, the same as one pip. A
// SpeedMax of 10 at three pips becomes 12.
double ShipInfo::GetSpeedPipKoefIncrease() const {
    const double p = PowerPriorityEngines();
    if (p == 1) return 1.0;
    if (p == 2) return 1.1;
    if (p == 3) return 1.2;
    if (p == 4) return 1.3;
    return 1.0;
}

double ShipInfo::GetShieldsPipDmgKoefDecrease() const {
    const double p = PowerPrioritySystem();
    if (p == 1) return 1.0;
    if (p == 2) return 0.9;
    if (p == 3) return 0.7;
    if (p == 4) return 0.5;
    return 1.0;
}

namespace {

// SpeedMax itself doesn't depend on pips, so these products can be redone without a full recalc.
void refreshPipFigures(ShipInfo& info) {
    info.ShieldsPipDmgKoefDecrease = info.GetShieldsPipDmgKoefDecrease();
    info.SpeedMaxWithPriority = info.SpeedMax * info.GetSpeedPipKoefIncrease();
    info.SpeedMaxEmptyWithPriority = info.SpeedMaxEmpty * info.GetSpeedPipKoefIncrease();
}

} // namespace

// A pip is moved, not created, so the sum of the three stays the same. The larger of the other two
// gives it up, weapons on a tie: system, engines and weapons at 2, 2, 2 become 3, 2, 1 and then 4,
// 1, 1. At 4 nothing moves.
void ShipInfo::addPowerPrioritySystem() {
    if (Modules* m = modulesLink; m && m->powerSysPrior < 4) {
        if (m->powerEngPrior > m->powerWepPrior) m->powerEngPrior -= 1;
        else m->powerWepPrior -= 1;
        m->powerSysPrior += 1;
    }
    refreshPipFigures(*this);
}

// The same exchange, except that on a tie between engines and system the pip comes from system.
void ShipInfo::addPowerPriorityWeapons() {
    if (Modules* m = modulesLink; m && m->powerWepPrior < 4) {
        if (m->powerEngPrior > m->powerSysPrior) m->powerEngPrior -= 1;
        else m->powerSysPrior -= 1;
        m->powerWepPrior += 1;
    }
    refreshPipFigures(*this);
}

// A tie between weapons and system is again settled at the expense of system.
void ShipInfo::addPowerPriorityEngines() {
    if (Modules* m = modulesLink; m && m->powerEngPrior < 4) {
        if (m->powerWepPrior > m->powerSysPrior) m->powerWepPrior -= 1;
        else m->powerSysPrior -= 1;
        m->powerEngPrior += 1;
    }
    refreshPipFigures(*this);
}

// --- cargo, jump, weapons, external modules ---

int32_t ShipInfo::fullCargo() const {
    // The rack category is read through the shared SecondD entry, so capacity is 0 while that
    // entry is null.
    if (!modulesLink || !::CargoRack::SecondD) return 0;
    int32_t total = 0;
    for (const BaseModule* e : modulesLink->GetModulesByCategory(::CargoRack::SecondD->category))
        if (const auto* rack = dynamic_cast<const ::CargoRack*>(e)) total = engine::wrapAdd(total, rack->capacity);
    return total;
}

// A jumpDistance of -1 stores the range as JumpMaxFullFuel, so that call has to pass a full tank
// as fuelMass. Any other distance sets FuelJump, the fuel the jump takes, where 0 means it can't
// be made. Both uses return the range; without a drive the result is 0 and neither field changes.
double ShipInfo::CalcJump(double fuelMass, double jumpDistance) {
    const auto* D = entryOf<DeepSpaceDrive>(modulesLink, 4);
    if (!D) return 0;
    const ModuleUpgradeBoost& u = modulesLink->at(4)->upgrade;
    const double F = D->maxFuel * (1 + u.maxFuel);
    const double O = D->optimalMass * (1 + u.optimalMass);
    const double k = O / (MassTotal + fuelMass + cargo->cargoTotal());
    // With F 5, subClassMultiplier 50 and classConstant 2 the power is the square root of 100, or
    // 10, and k of 2 makes the range 20. dsdBoost is added last, so a heavy load doesn't shrink
    // it.
    const double range = k * std::pow((F / D->subClassMultiplier) * 1000, 1 / D->classConstant) + dsdBoost;
    if (jumpDistance == -1) {
        JumpMaxFullFuel = range;
        return range;
    }
    // A neutron charge cuts the distance used for the fuel cost to a fifth; the returned range is
    // not raised.
    const double n = (playerLink ? playerLink->neutronCharge() : 0) >= 1 ? 5 : 1;
    if (!(range > 0)) {
        // No range at all: no jump is possible, whatever the distance.
        FuelJump = 0;
        return range;
    }
    // With F 4 and a range of 20, a jump of 10 takes 4 to the power 0.5, or 2, and a jump of 20
    // takes the full 4.
    FuelJump = std::pow(F, (jumpDistance / n) / range);
    if (range < jumpDistance && typeLink->baseOvercharge >= 2) {
        double c = n;
        const ShipType* pt = playerLink ? playerLink->playerType() : nullptr;
        // This ship's own type opens the branch, but the player's ship type supplies the divisor.
        // The larger of it and the neutron factor is used, so the two don't multiply.
        if (pt && pt->baseOvercharge >= 2) c = std::max(engine::toInt32(n), pt->baseOvercharge);
        FuelJump = std::pow(F, (jumpDistance / c) / range);
    }
    if (FuelJump > Fuel()) FuelJump = 0;
    return range;
}

int32_t ShipInfo::MiningLaserID() {
    // -2 means not searched yet and is distinct from the -1 used without modules, so a search that
    // finds nothing isn't repeated on every call.
    if (_hasMiningLaser == -2)
        _hasMiningLaser = modulesLink ? modulesLink->GetModulesIndexByCategory(&ModuleSubType::MiningWeapon) : -1;
    return _hasMiningLaser;
}

// Groups weapon slots by size, with size s at index s - 1. Slot 7 of size 1 and slot 9 of size 3
// give {7}, {}, {9}, and _weaponIDsStraight becomes 7, 9. The slot's restriction decides, not what
// is fitted, so empty weapon slots are listed too. The returned reference is to the cache, which
// the next recalc empties.
const std::vector<std::vector<uint32_t>>& ShipInfo::weaponIDs() {
    if (!_weaponIDsValid) {
        _weaponIDsValid = true;
        _weaponIDs.clear();
        _weaponIDsStraight.clear();
        const int32_t n = modulesLink ? modulesLink->size() : 0;
        for (int32_t i = 0; i < n; ++i) {
            if (modulesLink->ModulesRestriction[static_cast<size_t>(i)] != &ModuleType::Weapon) continue;
            const int32_t s = modulesLink->ModulesSizeMax[static_cast<size_t>(i)];
            if (s < 1) continue;
            while (static_cast<int32_t>(_weaponIDs.size()) < s) _weaponIDs.emplace_back();
            _weaponIDs[static_cast<size_t>(s - 1)].push_back(static_cast<uint32_t>(i));
            _weaponIDsStraight.push_back(static_cast<uint32_t>(i));
        }
    }
    return _weaponIDs;
}

// Changes modules as well as counting them: it may load a charge from a module's reserve, as shown
// below.
void ShipInfo::RecalcAmmo() {
    chaffCount = chaffCountT = turretCount = turretCountT = heatCount = heatCountT = 0;
    cellsCount = cellsCountT = fightersCount = fightersCountT = 0;
    if (!modulesLink) return;
    const int32_t n = modulesLink->size();
    for (int32_t i = 0; i < n; ++i) {
        Module* m = modulesLink->at(i);
        if (!m || !m->Type()) continue;
        const ModuleSubType* c = m->Type()->category;
        int32_t* count = nullptr;
        int32_t* countT = nullptr;
        if (c == &ModuleSubType::ChaffLauncher) count = &chaffCount, countT = &chaffCountT;
        else if (c == &ModuleSubType::Heatsink) count = &heatCount, countT = &heatCountT;
        else if (c == &ModuleSubType::DefenceTurret) count = &turretCount, countT = &turretCountT;
        else if (c == &ModuleSubType::ShieldCellBank) count = &cellsCount, countT = &cellsCountT;
        else if (c == &ModuleSubType::FighterHangar) {
            // Hangars are only counted; no fighter is moved out of the reserve.
            fightersCount = engine::wrapAdd(fightersCount, m->ammo);
            fightersCountT = engine::wrapAdd(fightersCountT, m->totalAmmo);
            continue;
        } else {
            continue;
        }
        *count = engine::wrapAdd(*count, m->ammo);
        *countT = engine::wrapAdd(*countT, m->totalAmmo);
        // When nothing of this kind is loaded so far, one charge moves from the reserve: 0 loaded
        // and 3 in reserve become 1 and 2. The module and the totals change together so that they
        // keep agreeing.
        if (*countT >= 1 && *count == 0) {
            *count = 1;
            *countT -= 1;
            m->ammo = engine::wrapAdd(m->ammo, 1);
            m->totalAmmo = engine::wrapSub(m->totalAmmo, 1);
        }
    }
}

// Fires one charge from the first module of the category that has one, passing over empty modules,
// and returns false if none could fire.
bool ShipInfo::ActivateExternal(const ModuleSubType* subType) {
    if (!modulesLink) return false;
    auto reload = [](Module& m) {
        // Acts only on an empty module, so a partly used pack is not topped up. With ammoPack 3, a
        // reserve of 5 loads 3 and leaves 2, and a reserve of 2 loads both.
        if (m.ammo > 0) return;
        if (m.totalAmmo > m.Type()->fullAmmo) m.totalAmmo = m.Type()->fullAmmo;
        if (m.totalAmmo >= m.ammoPack) {
            m.ammo = engine::wrapAdd(m.ammo, m.ammoPack);
            m.totalAmmo = engine::wrapSub(m.totalAmmo, m.ammoPack);
        } else if (m.totalAmmo >= 1) {
            m.ammo = engine::wrapAdd(m.ammo, m.totalAmmo);
            m.totalAmmo = 0;
        }
    };
    const int32_t n = modulesLink->size();
    for (int32_t i = 0; i < n; ++i) {
        Module* m = modulesLink->at(i);
        if (!m || !m->Type() || m->Type()->category != subType) continue;
        reload(*m);
        bool fired = false;
        if (m->ammo >= 1) {
            m->ammo -= 1;
            m->lastShotTime = engine::Clock::getTimer();
            fired = true;
        }
        // Reloading has to come before RecalcAmmo, which could otherwise find the module empty and
        // load a single charge, after which reload would no longer act.
        reload(*m);
        RecalcAmmo();
        if (fired) return true;
    }
    return false;
}

// Runs first in recalc because the mass, shield, speed and jump formulas read the upgrade values
// set here.
void ShipInfo::CalcUpgrades() {
    if (!modulesLink) return;
    const auto& recipes = ModuleUpgrades::upgrades;
    const int32_t n = modulesLink->size();
    const size_t count = recipes.size();
    for (int32_t i = 0; i < n; ++i) {
        Module* m = modulesLink->at(i);
        if (!m || !m->Type()) continue;
        if (m->upgradeType() == 0 || m->level() == 0) continue;
        for (size_t k = 0; k < count; ++k) {
            const ModuleUpgrade* r = recipes[k].get();
            // The search doesn't stop at a match, so if several recipes share the category and
            // upgrade type, the last one decides.
            if (r && r->_moduleType == m->Type()->category && r->_upgradeType == m->upgradeType())
                m->upgrade = ModuleUpgradeBoost::GetUpgradeByLevel(r->_upgradeMax, m->level());
        }
    }
}
