/*
 * Builds the single phase analyser entry and adds its range to the module's parameter list.
 * CreateEntries hands the object to adopt and publishes the returned pointer in FirstE, which is
 * null before that and again after ClearEntries.
 */
#include "system/modules/PhaseAnalyser.h"

#include <memory>

#include "engine/Convert.h"
#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

const PhaseAnalyser* PhaseAnalyser::FirstE = nullptr;

PhaseAnalyser::PhaseAnalyser(Key,
                             const std::string& code,
                             const ModuleGrade& grade_,
                             double mClass_,
                             double mass_,
                             double power_,
                             double range_,
                             int32_t cost_)
    : BaseModule(code, ModuleSubType::PhaseAnalyzer, ModuleType::External, grade_) {
    mClass = engine::toInt32(mClass_);
    mass = mass_;
    power = power_;
    distance = SystemScale * range_;
    cost(cost_);
    singleton = true;
    // Needs mass to be set first: 1.3 * 18 gives 23.4.
    integrity = mass * 18;
}

ModuleParams PhaseAnalyser::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    // Divides the scale out again, so the entry built with 40 lists 40.
    p.add("distance", distance / SystemScale);
    return p;
}

void PhaseAnalyser::CreateEntries() {
    FirstE = adopt(std::make_unique<PhaseAnalyser>(Key{}, "E", ModuleGrade::GradeE, 1, 1.3, 0.2, 40, 45200));
}

void PhaseAnalyser::ClearEntries() {
    FirstE = nullptr;
}
