/*
 * Keeps a ship's slots in parallel vectors that share one index: the fitted module, the kind the
 * slot takes and its size limits. Slots 0 to 7 are fixed in the order hull, power plant,
 * thrusters, power distributor, deep space drive, life support, tank, sensors, and several methods
 * rely on those numbers. The constructor lays out the slots and fits the defaults; later fitting
 * goes through recalcInfo, which refreshes the ship's figures, and CheckModules, which shares out
 * the power. Both need `info` to be linked, otherwise an error is logged and the figures stay as
 * they were.
 */
#include "system/Fitting/Modules.h"

#include <string>

#include "engine/Log.h"
#include "engine/events/Bus.h"
#include "system/ShipType.h"
#include "system/Events.h"
#include "system/Save/Module.h"
#include "system/modules/BaseModule.h"
#include "system/modules/DeepSpaceDrive.h"
#include "system/modules/FittedFigures.h"
#include "system/modules/FuelTank.h"
#include "system/modules/Hull.h"
#include "system/modules/LifeSupport.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"
#include "system/modules/PowerDistributor.h"
#include "system/modules/PowerPlant.h"
#include "system/modules/Sensors.h"
#include "system/modules/Shields.h"
#include "system/modules/Thrusters.h"

namespace {

// The lists hold slot counts by size, so {2, 0, 1} means two slots of size 1 and one of size 3,
// three in total.
uint32_t sumOf(const std::vector<uint32_t>& list) {
    uint32_t n = 0;
    for (uint32_t v : list) n += v;
    return n;
}

// Works one way only: an Optional slot takes Military entries, but a Military slot takes no
// Optional ones.
bool slotTakes(const ModuleType* slot, const ModuleType* entry) {
    if (slot == nullptr || entry == nullptr) return false;
    return slot == entry || (slot == &ModuleType::Optional && entry == &ModuleType::Military);
}

} // namespace

// The four vectors get their final length first, because the later steps write by index. With
// weapons {2, 1}, external {2}, no military and optional {1, 1} the count is 8 + 3 + 2 + 0 + 2 =
// 15.
Modules::Modules(const ShipType& type) {
    // 1-2: the slot count and the four vectors.
    const size_t count = 8 + sumOf(type.weapons) + sumOf(type.external) + sumOf(type.optionalMilitary) +
                         sumOf(type.optional);
    ModulesBlocks.assign(count, nullptr);
    ModulesRestriction.assign(count, nullptr);
    ModulesSizeMin.assign(count, 1);
    ModulesSizeMax.assign(count, 0);

    // 3: the main slots with the type's defaults.
    const BaseModule* defaults[8] = {type.defaultHull,     type.defaultPowerPlant,  type.defaultThrusters,
                                     type.defaultPowerDistributor, type.defaultDSD, type.defaultLifeSupport,
                                     type.defaultTank,     type.defaultSensors};
    // Same order as the defaults above. Life support and sensors have no limit of their own in the
    // ship type, so the class of the default module sets it, or 1 without a default.
    const int32_t maxSize[8] = {1,
                                type.maxPowerPlant,
                                type.maxThrusters,
                                type.maxPowerDistributor,
                                type.maxDSD,
                                type.defaultLifeSupport ? type.defaultLifeSupport->mClass : 1,
                                type.maxTank,
                                type.defaultSensors ? type.defaultSensors->mClass : 1};
    for (size_t i = 0; i < 8 && i < count; ++i) {
        // A missing default leaves the slot empty but still laid out, so the indexes of the
        // following slots do not shift.
        if (defaults[i] != nullptr) ModulesBlocks[i] = Module::setModule(defaults[i]);
        else engine::Log::error("ship type \"" + type._typeName + "\" lacks the default of main slot " + std::to_string(i));
        ModulesRestriction[i] = &ModuleType::MainModule;
        ModulesSizeMax[i] = maxSize[i];
    }

    // 4: the hull's condition.
    if (ModulesBlocks[0] && type.defaultHull) {
        // The hull module adds a fraction to the type's own value: 200 with a hull figure of 0.5
        // gives 300, used as both current and maximum condition.
        const double h = type.hull * (1 + type.defaultHull->hull);
        ModulesBlocks[0]->integrity = h;
        ModulesBlocks[0]->integrityMax = h;
    }

    // 5-7: weapon, external, then military and optional slots alternating by size.
    size_t n = 8;
    // Advances the shared n, so successive calls fill consecutive slots. Reordering the calls
    // below renumbers the slots, and callers address slots by index.
    auto lay = [&](uint32_t slots, const ModuleType* kind, int32_t size) {
        for (uint32_t k = 0; k < slots && n < count; ++k, ++n) {
            ModulesRestriction[n] = kind;
            ModulesSizeMax[n] = size;
        }
    };
    // The position in the list gives the size: weapons {2, 0, 1} puts size 1 into slots 8 and 9
    // and size 3 into slot 10.
    for (size_t i = 0; i < type.weapons.size(); ++i) lay(type.weapons[i], &ModuleType::Weapon, static_cast<int32_t>(i + 1));
    for (size_t i = 0; i < type.external.size(); ++i)
        lay(type.external[i], &ModuleType::External, static_cast<int32_t>(i + 1));
    // With military {1, 1} and optional {2, 1} the order is military 1, optional 1 twice, military
    // 2, optional 2.
    for (size_t i = 0; i < type.optional.size(); ++i) {
        if (i < type.optionalMilitary.size())
            lay(type.optionalMilitary[i], &ModuleType::Military, static_cast<int32_t>(i + 1));
        lay(type.optional[i], &ModuleType::Optional, static_cast<int32_t>(i + 1));
    }

    // 8: the default equipment; an entry without a free slot is dropped.
    if (type.defaultShields) AddToRandomSlot(type.defaultShields);
    // Each entry takes the first free slot that fits, so the order of these lists decides who gets
    // the lower slots.
    for (const BaseModule* e : type.optionalDefault) AddToRandomSlot(e);
    for (const BaseModule* e : type.weaponsDefault) AddToRandomSlot(e);
    for (const BaseModule* e : type.externalDefault) AddToRandomSlot(e);
}

// Null means either no such slot or an empty one. The slot keeps ownership, so do not hold the
// pointer across a refit.
Module* Modules::at(int32_t i) const {
    if (i < 0 || i >= size()) return nullptr;
    return ModulesBlocks[static_cast<size_t>(i)].get();
}

// The manual switch carries the player's or the weapon group's choice, the automatic one the
// outcome of CheckModules; both must be on.
bool Modules::isOnModule(int32_t i) const {
    const Module* m = at(i);
    return m != nullptr && m->IsOnManual() && m->IsOnAuto();
}

bool Modules::isThrustersOn() const { return isOnModule(2); }
bool Modules::isPowerDistribOn() const { return isOnModule(3); }
bool Modules::isDSDOn() const { return isOnModule(4); }

// Leaves out the plant's automatic switch, since CheckModules uses this answer to set that switch
// on the other modules.
bool Modules::isPowerOn() const {
    const Module* m = at(1);
    return m != nullptr && m->IsOnManual() && m->integrityPercent() > minWorkingModuleSolid;
}

// Depends on the plant being above half condition, not on the sensors' automatic switch, so
// shedding power does not blind the ship.
bool Modules::isSensorsOn() const {
    const Module* sensors = at(7);
    const Module* plant = at(1);
    return sensors != nullptr && plant != nullptr && sensors->IsOnManual() && plant->integrityPercent() > 0.5;
}

void Modules::Destroy() {
    ModulesBlocks.clear();
    ModulesRestriction.clear();
    ModulesSizeMin.clear();
    ModulesSizeMax.clear();
    info = nullptr;
}

// Finds the first plant by its class in any slot, but takes condition and upgrade from slot 1.
// Condition affects only a fifth of the output: powerGen 20 at condition 0.5 with an upgrade of
// 0.4 and no boost gives 20 * 0.9 * 1.4 = 25.2.
double Modules::AvailablePower() const {
    const ::PowerPlant* plant = nullptr;
    for (const auto& m : ModulesBlocks) {
        if (m && (plant = dynamic_cast<const ::PowerPlant*>(m->Type())) != nullptr) break;
    }
    if (plant == nullptr) return 0;
    const Module* slot1 = at(1);
    const double c = slot1 ? slot1->integrityPercent() : 0;
    const double u = slot1 ? slot1->upgrade.powerGen : 0;
    const double b = info ? info->powerPlantBoost() : 0;
    return plant->powerGen * (0.8 + 0.2 * c) * (1 + u + b);
}

double Modules::UsingPower() const {
    double total = 0;
    for (const auto& m : ModulesBlocks) {
        if (!m || !m->Type() || !m->Type()->switchable) continue;
        if (m->IsOnManual() && m->IsOnAuto()) total += m->Type()->power * (1 + m->upgrade.power);
    }
    return total;
}

// Ignores both switches and the upgrades, so it can differ from UsingPower even with everything
// on.
double Modules::TotalPowerRequired() const {
    double total = 0;
    for (const auto& m : ModulesBlocks)
        if (m && m->Type() && m->Type()->switchable) total += m->Type()->power;
    return total;
}

void Modules::recalcInfo() {
    if (info) info->fittingsChanged();
    else engine::Log::errorOnce("ship slots changed before the ship's figures were linked");
}

// Decides the automatic switches from scratch. They are first reset from the plant's state, which
// brings back modules shed earlier, and then modules are shed again until the draw fits. Manual
// switches are not touched.
void Modules::CheckModules() {
    const bool p = isPowerOn();
    for (int32_t i = 0; i < size(); ++i) {
        Module* m = at(i);
        if (!m || !m->Type() || !m->Type()->switchable) continue;
        if (i != 1) m->IsOnAuto(p);
        // Comes after the reset so that a badly damaged module stays off even with the plant
        // running.
        if (m->integrityPercent() < minWorkingModuleSolid) m->IsOnAuto(false);
    }
    // Priority 3 goes first, then 2, then 1; a module with another priority is not shed. With 10
    // available and 12 in use, two priority 3 modules drawing 1.5 each go in slot order: 10.5 is
    // still too much, 9 fits.
    for (uint32_t j = 3; j >= 1; --j) {
        while (UsingPower() > AvailablePower() && usePowerLimit) {
            Module* shed = nullptr;
            for (const auto& m : ModulesBlocks) {
                if (!m || !m->Type() || !m->Type()->switchable) continue;
                if (m->Type()->category == &ModuleSubType::PowerPlant) continue;
                if (m->priority() == j && m->IsOnManual() && m->IsOnAuto()) {
                    shed = m.get();
                    break;
                }
            }
            // Nothing left to shed at this priority, so move on to the next one; without this the
            // loop would not end.
            if (!shed) break;
            shed->IsOnAuto(false);
        }
    }
    // Last, so that the ship's figures are computed from the final switches.
    recalcInfo();
}

// Nothing random: the lowest free slot of a fitting kind and size wins. It does not refresh
// figures or power, so a caller outside the constructor has to see to that.
int32_t Modules::AddToRandomSlot(const BaseModule* entry) {
    if (entry == nullptr) return -1;
    for (int32_t i = 0; i < size(); ++i) {
        const size_t k = static_cast<size_t>(i);
        if (ModulesBlocks[k]) continue;
        if (!slotTakes(ModulesRestriction[k], entry->type)) continue;
        if (ModulesSizeMax[k] < entry->mClass) continue;
        ModulesBlocks[k] = Module::setModule(entry);
        return i;
    }
    return -1;
}

// Replaces whatever the slot holds without testing kind or size; the caller must have done so.
void Modules::AddToSlotNew(const BaseModule* entry, int32_t i, bool weaponOff) {
    if (i < 0 || i >= size() || entry == nullptr) {
        engine::Log::error("fitting into slot " + std::to_string(i) + " refused: no such slot or no module");
        return;
    }
    auto m = Module::setModule(entry);
    // Done before CheckModules, so that a weapon fitted switched off does not push other modules
    // out of the power budget.
    if (weaponOff && entry->type == &ModuleType::Weapon) m->IsOnManual(false);
    ModulesBlocks[static_cast<size_t>(i)] = m;
    recalcInfo();
    CheckModules();
    if (info) {
        // Read after the figures were refreshed, because the maximum has to include the module
        // just fitted.
        if (entry->category == &ModuleSubType::Shields) m->shields = info->shieldMax();
        if (entry->category == &ModuleSubType::Hull) m->integrity = info->hullMax();
    }
    // A new tank holds no fuel until it is filled (its field starts as the
    // "unset" mark that experimental modules read as a seed).
    if (entry->category == &ModuleSubType::FuelTank && m->fuel < 0) m->fuel = 0;
}

// A null module is accepted and empties the slot. A saved module keeps its own state except for
// shields, which are set to their maximum.
void Modules::AddToSlotSaved(std::shared_ptr<Module> module, int32_t i) {
    if (i < 0 || i >= size()) {
        engine::Log::error("fitting a saved module into slot " + std::to_string(i) + " refused: no such slot");
        return;
    }
    if (module && module->Type() == nullptr) {
        engine::Log::error("saved module of unknown type \"" + module->unknownTypeCategory() + "\" / \"" +
                           module->unknownTypeCode() + "\" not fitted; slot " + std::to_string(i) + " left empty");
        module = nullptr;
    }
    ModulesBlocks[static_cast<size_t>(i)] = module;
    recalcInfo();
    CheckModules();
    if (module && info && module->Type()->category == &ModuleSubType::Shields) module->shields = info->shieldMax();
}

void Modules::Remove(int32_t i, bool recalc) {
    Module* m = at(i);
    if (m == nullptr) return;
    // The object is shared and may outlive the slot, so its type is cleared for other holders too.
    m->Type(nullptr);
    ModulesBlocks[static_cast<size_t>(i)] = nullptr;
    // Taking out a main module recomputes nothing here. For other slots CheckModules ends in
    // recalcInfo itself, so `recalc` false still refreshes the figures once.
    if (i > 7) {
        if (recalc) recalcInfo();
        CheckModules();
    }
}

// Matches by category, not by the same entry, so other sizes and variants are returned as well.
std::vector<const BaseModule*> Modules::GetModules(const BaseModule* entry) const {
    if (entry == nullptr) return {};
    return GetModulesByCategory(entry->category);
}

std::vector<const BaseModule*> Modules::GetModulesByCategory(const ModuleSubType* category) const {
    std::vector<const BaseModule*> out;
    for (const auto& m : ModulesBlocks)
        if (m && m->Type() && m->Type()->category == category) out.push_back(m->Type());
    return out;
}

std::vector<Module*> Modules::GetModulesBlocksByCategory(const ModuleSubType* category) const {
    std::vector<Module*> out;
    for (const auto& m : ModulesBlocks)
        if (m && m->Type() && m->Type()->category == category) out.push_back(m.get());
    return out;
}

std::vector<int32_t> Modules::GetModulesIndexesByCategory(const ModuleSubType* category) const {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < size(); ++i) {
        const Module* m = at(i);
        if (m && m->Type() && m->Type()->category == category) out.push_back(i);
    }
    return out;
}

int32_t Modules::GetModulesIndexByCategory(const ModuleSubType* category) const {
    for (int32_t i = 0; i < size(); ++i) {
        const Module* m = at(i);
        if (m && m->Type() && m->Type()->category == category) return i;
    }
    return -1;
}

// The return value tells whether a weapon was found, not whether a switch moved. Mining weapons in
// weapon slots are left as they are.
bool Modules::TurnOnOffWeapons(bool on) {
    bool any = false;
    bool changed = false;
    for (int32_t i = 0; i < size(); ++i) {
        if (ModulesRestriction[static_cast<size_t>(i)] != &ModuleType::Weapon) continue;
        Module* m = at(i);
        if (!m || !m->Type() || m->Type()->category == &ModuleSubType::MiningWeapon) continue;
        any = true;
        if (on) m->needReset = false;
        if (m->IsOnManual() != on) changed = true;
        m->IsOnManual(on);
    }
    if (changed) CheckModules();
    return any;
}

// Steps to the next weapon group that has a module and sets the manual switches to match; group 0
// means none on. With modules in groups 1 and 3 the calls give 1, 3, 1, and so on. Unlike
// TurnOnOffWeapons it switches mining weapons too.
bool Modules::SwitchWeaponsGroup(bool noGroup) {
    const int32_t s = AttackModeWeaponGroup;
    if (noGroup) AttackModeWeaponGroup = -1;
    bool changed = false;
    bool anyOn = false;
    int32_t passes = 0;
    while (true) {
        AttackModeWeaponGroup += 1;
        if (AttackModeWeaponGroup >= 4) AttackModeWeaponGroup = 0;
        const int32_t g = AttackModeWeaponGroup;
        anyOn = false;
        for (int32_t i = 0; i < size(); ++i) {
            if (ModulesRestriction[static_cast<size_t>(i)] != &ModuleType::Weapon) continue;
            Module* m = at(i);
            if (!m) continue;
            bool should = false;
            if (g == 1) should = m->weaponGroupOne() != 0;
            else if (g == 2) should = m->weaponGroupTwo() != 0;
            else if (g == 3) should = m->weaponGroupThird() != 0;
            if (should != m->IsOnManual()) {
                m->IsOnManual(should);
                changed = true;
            }
            if (should) anyOn = true;
        }
        ++passes;
        // Ends the search when no group has a module: from then on group 0 is accepted as the
        // result.
        if (passes >= 6) noGroup = true;
        if (g == 0 && !noGroup) continue;
        if (g >= 1 && g <= 3 && !anyOn) continue;
        // Back at the starting group, so it is the only one in use. Restarting at -1 makes the
        // next pass group 0, and the call switches that single group off.
        if (g >= 1 && g <= 3 && g == s) {
            AttackModeWeaponGroup = -1;
            anyOn = false;
            noGroup = true;
            continue;
        }
        break;
    }
    // The first call and a forced group 0 go through even when no switch moved. The event is sent
    // for the player's ship only.
    if (changed || initCheck || noGroup) {
        initCheck = false;
        CheckModules();
        if (info && info->isPlayers()) engine::Bus::get().dispatchEventWith(Events::CHANGED_WEAPONS_ATTACK, true);
    }
    return anyOn;
}
