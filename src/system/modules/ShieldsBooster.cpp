/*
 * Builds the five shield boosters, all of size 1 and differing by grade. With a single size there
 * is no grid: CreateEntries stores the pointers returned by adopt straight into the static
 * members, and ClearEntries sets them back to null.
 */
#include "system/modules/ShieldsBooster.h"

#include <memory>

#include "engine/Convert.h"
#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

// Null until CreateEntries runs and again after ClearEntries, so code that may run outside that
// span has to check.
const ShieldsBooster* ShieldsBooster::BoosterE = nullptr;
const ShieldsBooster* ShieldsBooster::BoosterD = nullptr;
const ShieldsBooster* ShieldsBooster::BoosterC = nullptr;
const ShieldsBooster* ShieldsBooster::BoosterB = nullptr;
const ShieldsBooster* ShieldsBooster::BoosterA = nullptr;

// Power and mass come before the size here, an order that differs from the sensor and shield
// constructors. singleton is not set, unlike in those classes.
ShieldsBooster::ShieldsBooster(Key,
                               const std::string& code,
                               const ModuleGrade& grade_,
                               double power_,
                               double mass_,
                               double mClass_,
                               double boostPercent_,
                               int32_t cost_)
    : BaseModule(code, ModuleSubType::ShieldsBooster, ModuleType::External, grade_) {
    power = power_;
    mass = mass_;
    mClass = engine::toInt32(mClass_);
    boostPercent = boostPercent_;
    cost(cost_);
    // Needs power to be assigned first. 1E gives 0.2 * 10 + 35 = 37, and 1A gives 1.2 * 10 + 35 =
    // 47.
    integrity = power * 10 + 35;
}

ModuleParams ShieldsBooster::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("shields_boost", boostPercent);
    return p;
}

void ShieldsBooster::CreateEntries() {
    // Read as power 0.2, mass 0.5, size 1, boost 4 percent, cost 10000. The boost grows by 4 a
    // grade, up to 20 for A.
    BoosterE = adopt(std::make_unique<ShieldsBooster>(Key{}, "1E", ModuleGrade::GradeE, 0.2, 0.5, 1, 4, 10000));
    BoosterD = adopt(std::make_unique<ShieldsBooster>(Key{}, "1D", ModuleGrade::GradeD, 0.5, 1, 1, 8, 20000));
    BoosterC = adopt(std::make_unique<ShieldsBooster>(Key{}, "1C", ModuleGrade::GradeC, 0.7, 2, 1, 12, 55000));
    BoosterB = adopt(std::make_unique<ShieldsBooster>(Key{}, "1B", ModuleGrade::GradeB, 1, 3, 1, 16, 130000));
    BoosterA = adopt(std::make_unique<ShieldsBooster>(Key{}, "1A", ModuleGrade::GradeA, 1.2, 3.5, 1, 20, 310000));
}

// These pointers do not own the boosters, so resetting them frees nothing. A booster added to
// CreateEntries needs its reset here as well.
void ShieldsBooster::ClearEntries() {
    BoosterE = nullptr;
    BoosterD = nullptr;
    BoosterC = nullptr;
    BoosterB = nullptr;
    BoosterA = nullptr;
}
