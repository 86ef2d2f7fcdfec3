/*
 * Decides whether a ship's device can be used and words the refusal. Evaluate first gathers all
 * findings into the caller's work values and only then picks the verdict, so the values describe
 * more than the first failure. Text turns the verdict into the player's message, with Key and
 * CategoryName supplying its parts.
 */
#include "ui/ModuleReadiness.h"

#include "objects/Ships/Ship.h"
#include "system/Save/Module.h"
#include "system/modules/ModuleSubType.h"
#include "system/Fitting/Modules.h"
#include "ui/HudSupport.h"


ModuleReadiness::Verdict ModuleReadiness::Evaluate(EndTouchValues& work, Ship& ship, const Row& row) {
    // Each value starts fresh because work may hold an earlier evaluation; if no module is fitted,
    // most of these starting values stand.
    work.moduleExist = true;
    work.hasPower = true;
    work.hasAmmo = true;
    work.already = false;
    work.moduleDamage = 1;
    work.shieldsIsBroken = false;
    work.module = -1;
    Modules* modules = ship.modules.get();
    if (modules) work.module = modules->GetModulesIndexByCategory(row.category);
    // The index must lie within ModulesBlocks and its slot must be occupied, since the block is
    // dereferenced below.
    const bool fitted = modules && work.module >= 0 &&
                        work.module < static_cast<int32_t>(modules->ModulesBlocks.size()) &&
                        modules->ModulesBlocks[static_cast<size_t>(work.module)];
    if (!fitted) {
        work.moduleExist = false;
    } else {
        work.hasPower = modules->isOnModule(work.module);
        work.moduleDamage = modules->ModulesBlocks[static_cast<size_t>(work.module)]->integrityPercent();
        // Runs for an unpowered or badly damaged module too, as the verdict is chosen only later.
        if (row.extraSteps) row.extraSteps(ship, work.module);
        if (row.noAmmo && row.noAmmo(ship)) work.hasAmmo = false;
        if (row.already && row.already(ship)) work.already = true;
        if (row.extraFails) work.shieldsIsBroken = row.extraFails(ship);
    }
    // The order sets which failure is told: a powered module at 0.5 integrity with no charges
    // gives DamagedModule at threshold 0.7, not NoAmmo.
    if (!work.moduleExist) return Verdict::NoModule;
    if (!work.hasPower) return Verdict::NoPower;
    if (work.moduleDamage < row.threshold) return Verdict::DamagedModule;
    if (row.noAmmo && !work.hasAmmo) return Verdict::NoAmmo;
    if (row.already && work.already) return Verdict::AlreadyActivated;
    if (row.extraFails && work.shieldsIsBroken) return Verdict::ExtraFailed;
    return Verdict::Ready;
}

const char* ModuleReadiness::Key(Verdict v) {
    switch (v) {
        case Verdict::NoModule: return "NoModule";
        case Verdict::NoPower: return "NoPower";
        case Verdict::DamagedModule: return "DamagedModule";
        case Verdict::NoAmmo: return "NoAmmo";
        case Verdict::AlreadyActivated: return "AlreadyActivated";
        default: return "";
    }
}

std::string ModuleReadiness::CategoryName(const ModuleSubType* category) {
    return category ? HudSupport::Text(std::string("ModuleSubType") + category->_typeName) : std::string();
}

std::string ModuleReadiness::Text(Verdict v, const Row& row) {
    if (v == Verdict::Ready) return {};
    if (v == Verdict::ExtraFailed) return HudSupport::Text(row.extraKey);
    return HudSupport::Text(Key(v)) + CategoryName(row.category);
}
