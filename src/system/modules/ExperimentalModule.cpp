/*
 * Builds the single experimental module entry and publishes it through ModuleE. It has no
 * GetParams of its own, so it reports just what the base module does.
 */
#include "system/modules/ExperimentalModule.h"

#include <memory>

#include "engine/Convert.h"
#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

const ExperimentalModule* ExperimentalModule::ModuleE = nullptr;

ExperimentalModule::ExperimentalModule(Key,
                                       const std::string& code,
                                       const ModuleGrade& grade_,
                                       double power_,
                                       double mass_,
                                       double mClass_,
                                       int32_t cost_)
    : BaseModule(code, ModuleSubType::ExperimentalBooster, ModuleType::External, grade_) {
    power = power_;
    mass = mass_;
    mClass = engine::toInt32(mClass_);
    cost(cost_);
    // Uses the member power set above; the constant 35 dominates, as 0.2 * 10 + 35 = 37 for the 1E
    // entry.
    integrity = power * 10 + 35;
}

void ExperimentalModule::CreateEntries() {
    ModuleE = adopt(std::make_unique<ExperimentalModule>(Key{}, "1E", ModuleGrade::GradeE, 0.2, 0.5, 1, 10000));
}

void ExperimentalModule::ClearEntries() {
    // Leaves the object with its owner, since CreateEntries passed it to adopt.
    ModuleE = nullptr;
}
