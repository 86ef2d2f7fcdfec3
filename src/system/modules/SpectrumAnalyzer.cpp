/*
 * Builds the one spectrum analyser entry and publishes it through a static pointer, which is null
 * until CreateEntries runs and again after ClearEntries.
 */
#include "system/modules/SpectrumAnalyzer.h"

#include <memory>

#include "engine/Convert.h"
#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

const SpectrumAnalyzer* SpectrumAnalyzer::SpectrumAnalyzerE = nullptr;

SpectrumAnalyzer::SpectrumAnalyzer(Key,
                                   const std::string& code,
                                   const ModuleGrade& grade_,
                                   double power_,
                                   double mass_,
                                   double mClass_,
                                   int32_t cost_)
    : BaseModule(code, ModuleSubType::SpectrumAnalyzer, ModuleType::External, grade_) {
    power = power_;
    mass = mass_;
    mClass = engine::toInt32(mClass_);
    cost(cost_);
    singleton = true;
    // Worked out from the member set above, so power has to be assigned first: 0.2 * 9 gives 1.8.
    integrity = power * 9;
}

void SpectrumAnalyzer::CreateEntries() {
    SpectrumAnalyzerE = adopt(std::make_unique<SpectrumAnalyzer>(Key{}, "1E", ModuleGrade::GradeE, 0.2, 0.5, 1, 8200));
}

void SpectrumAnalyzer::ClearEntries() {
    // Drops the pointer only; ownership of the object went to adopt.
    SpectrumAnalyzerE = nullptr;
}
