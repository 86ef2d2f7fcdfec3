/*
 * Builds the five pirate scanner grades and lists their figures. CreateEntries passes each new
 * object to adopt and keeps the returned pointer in the static for its grade. Those statics are
 * null until then and again after ClearEntries, so they can be dereferenced only between the two
 * calls.
 */
#include "system/modules/PirateScanner.h"

#include <memory>

#include "engine/Convert.h"
#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

const PirateScanner* PirateScanner::FirstE = nullptr;
const PirateScanner* PirateScanner::FirstD = nullptr;
const PirateScanner* PirateScanner::FirstC = nullptr;
const PirateScanner* PirateScanner::FirstB = nullptr;
const PirateScanner* PirateScanner::FirstA = nullptr;

// Key is private to the class, so although make_unique needs a public constructor, only the class
// and its friend can name the first argument.
PirateScanner::PirateScanner(Key,
                             const std::string& code,
                             const ModuleGrade& grade_,
                             double mClass_,
                             double mass_,
                             double power_,
                             double range_,
                             int32_t cost_)
    : BaseModule(code, ModuleSubType::PirateScanner, ModuleType::External, grade_) {
    mClass = engine::toInt32(mClass_);
    mass = mass_;
    power = power_;
    distance = SystemScale * range_;
    cost(cost_);
    singleton = true;
    // Derived from mass, which is 1.3 in all five entries, so each grade gets 23.4.
    integrity = mass * 18;
}

ModuleParams PirateScanner::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("distance", distance / SystemScale);
    return p;
}

void PirateScanner::CreateEntries() {
    // After the grade come class, mass, power, range and cost. Power doubles at each step from E
    // to A, from 0.2 up to 3.2.
    FirstE = adopt(std::make_unique<PirateScanner>(Key{}, "E", ModuleGrade::GradeE, 1, 1.3, 0.2, 25, 12300));
    FirstD = adopt(std::make_unique<PirateScanner>(Key{}, "D", ModuleGrade::GradeD, 1, 1.3, 0.4, 40, 41000));
    FirstC = adopt(std::make_unique<PirateScanner>(Key{}, "C", ModuleGrade::GradeC, 1, 1.3, 0.8, 60, 119200));
    FirstB = adopt(std::make_unique<PirateScanner>(Key{}, "B", ModuleGrade::GradeB, 1, 1.3, 1.6, 100, 355990));
    FirstA = adopt(std::make_unique<PirateScanner>(Key{}, "A", ModuleGrade::GradeA, 1, 1.3, 3.2, 150, 1080950));
}

void PirateScanner::ClearEntries() {
    FirstE = nullptr;
    FirstD = nullptr;
    FirstC = nullptr;
    FirstB = nullptr;
    FirstA = nullptr;
}
