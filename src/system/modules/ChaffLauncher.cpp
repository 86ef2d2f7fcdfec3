/*
 * Defines the one chaff launcher entry, reached through a plain static pointer that is null until
 * CreateEntries runs and again after ClearEntries. The constructor copies the row, derives
 * integrity from power, and GetParams reports the charges and their duration.
 */
#include "system/modules/ChaffLauncher.h"

#include <memory>

#include "engine/Convert.h"
#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

const ChaffLauncher* ChaffLauncher::ChaffE = nullptr;

ChaffLauncher::ChaffLauncher(Key,
                             const std::string& code,
                             const ModuleGrade& grade_,
                             double power_,
                             double mass_,
                             double mClass_,
                             double fullAmmo_,
                             double timeSec_,
                             int32_t cost_)
    : BaseModule(code, ModuleSubType::ChaffLauncher, ModuleType::External, grade_) {
    mClass = engine::toInt32(mClass_);
    power = power_;
    mass = mass_;
    cost(cost_);
    fullAmmo = engine::toInt32(fullAmmo_);
    timeSec = timeSec_;
    singleton = true;
    // For the single row this is 0.2 * 10 = 2.
    integrity = power * 10;
    ammoCost = 10;
}

ModuleParams ChaffLauncher::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("fullAmmo", fullAmmo);
    p.add("timeSec", timeSec);
    return p;
}

void ChaffLauncher::CreateEntries() {
    // After the grade come power 0.2, mass 1.1, size 1, 5 charges, 12 seconds and the price.
    ChaffE = adopt(std::make_unique<ChaffLauncher>(Key{}, "1E", ModuleGrade::GradeE, 0.2, 1.1, 1, 5, 12, 9500));
}

void ChaffLauncher::ClearEntries() {
    ChaffE = nullptr;
}
