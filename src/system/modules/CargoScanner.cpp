/*
 * Defines five cargo scanners, all of size 1, that differ in grade, range, power draw and price.
 * With a single size there is no grid: each static name is a plain pointer that CreateEntries sets
 * and ClearEntries resets, so it is null outside that span and callers must not follow it then.
 */
#include "system/modules/CargoScanner.h"

#include <memory>

#include "engine/Convert.h"
#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

const CargoScanner* CargoScanner::FirstE = nullptr;
const CargoScanner* CargoScanner::FirstD = nullptr;
const CargoScanner* CargoScanner::FirstC = nullptr;
const CargoScanner* CargoScanner::FirstB = nullptr;
const CargoScanner* CargoScanner::FirstA = nullptr;

CargoScanner::CargoScanner(Key,
                           const std::string& code,
                           const ModuleGrade& grade_,
                           double mClass_,
                           double mass_,
                           double power_,
                           double range_,
                           int32_t cost_)
    : BaseModule(code, ModuleSubType::CargoScanner, ModuleType::External, grade_) {
    mClass = engine::toInt32(mClass_);
    mass = mass_;
    power = power_;
    // Must come before integrity, which is worked out from the scaled distance and not from
    // range_.
    distance = SystemScale * range_;
    cost(cost_);
    singleton = true;
    // With size 1 the factor is 9, so the E scanner gets 35 * 9 = 315 times SystemScale.
    integrity = distance * (mClass + 8);
}

ModuleParams CargoScanner::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    // Divides the scale out again, so the E scanner reports its table range of 35.
    p.add("distance", distance / SystemScale);
    return p;
}

void CargoScanner::CreateEntries() {
    FirstE = adopt(std::make_unique<CargoScanner>(Key{}, "E", ModuleGrade::GradeE, 1, 1.3, 0.2, 35, 12300));
    FirstD = adopt(std::make_unique<CargoScanner>(Key{}, "D", ModuleGrade::GradeD, 1, 1.3, 0.4, 45, 41000));
    FirstC = adopt(std::make_unique<CargoScanner>(Key{}, "C", ModuleGrade::GradeC, 1, 1.3, 0.8, 70, 119200));
    FirstB = adopt(std::make_unique<CargoScanner>(Key{}, "B", ModuleGrade::GradeB, 1, 1.3, 1.6, 100, 355990));
    FirstA = adopt(std::make_unique<CargoScanner>(Key{}, "A", ModuleGrade::GradeA, 1, 1.3, 3.2, 150, 1080950));
}

// Only drops the pointers; the scanners were handed to adopt and are not deleted here.
void CargoScanner::ClearEntries() {
    FirstE = nullptr;
    FirstD = nullptr;
    FirstC = nullptr;
    FirstB = nullptr;
    FirstA = nullptr;
}
