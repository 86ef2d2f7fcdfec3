/*
 * Builds the single defence turret entry, publishes it through TurretE and adds its ammunition
 * count to the base module's parameters.
 */
#include "system/modules/DefenceTurret.h"

#include <memory>

#include "engine/Convert.h"
#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

const DefenceTurret* DefenceTurret::TurretE = nullptr;

DefenceTurret::DefenceTurret(Key,
                             const std::string& code,
                             const ModuleGrade& grade_,
                             double power_,
                             double mass_,
                             double mClass_,
                             double fullAmmo_,
                             int32_t cost_)
    : BaseModule(code, ModuleSubType::DefenceTurret, ModuleType::External, grade_) {
    mClass = engine::toInt32(mClass_);
    power = power_;
    mass = mass_;
    cost(cost_);
    fullAmmo = engine::toInt32(fullAmmo_);
    // Reads the member power, so it has to follow that assignment: 0.2 * 20 = 4 for the 1E turret.
    integrity = power * 20;
    singleton = true;
    ammoCost = 10;
}

ModuleParams DefenceTurret::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("fullAmmo", fullAmmo);
    return p;
}

void DefenceTurret::CreateEntries() {
    TurretE = adopt(std::make_unique<DefenceTurret>(Key{}, "1E", ModuleGrade::GradeE, 0.2, 1.2, 1, 24, 15000));
}

void DefenceTurret::ClearEntries() {
    // Only the published pointer is dropped here; the turret itself was handed to adopt in
    // CreateEntries.
    TurretE = nullptr;
}
