/*
 * Builds the four planet scanner grades, D to A, and lists their scan distance. The statics hold
 * plain pointers returned by adopt, and ClearEntries only sets them to null, deleting nothing
 * itself.
 */
#include "system/modules/PlanetScanner.h"

#include <memory>

#include "engine/Convert.h"
#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

const PlanetScanner* PlanetScanner::D = nullptr;
const PlanetScanner* PlanetScanner::C = nullptr;
const PlanetScanner* PlanetScanner::B = nullptr;
const PlanetScanner* PlanetScanner::A = nullptr;

// The order here is power, mass, class, while the phase and pirate scanners take class, mass,
// power. All three are doubles, so a swap would still compile.
PlanetScanner::PlanetScanner(Key,
                             const std::string& code,
                             const ModuleGrade& grade_,
                             double power_,
                             double mass_,
                             double mClass_,
                             double scanDist_,
                             int32_t cost_)
    : BaseModule(code, ModuleSubType::PlanetScanner, ModuleType::Optional, grade_) {
    power = power_;
    mass = mass_;
    mClass = engine::toInt32(mClass_);
    scanDist = scanDist_;
    cost(cost_);
    singleton = true;
    // Based on power, not mass: every entry has a mass of 0, which would make this 0. Grade A with
    // power 0.35 gets 6.3, less than the 7.2 of grade B with 0.4.
    integrity = power * 18;
}

ModuleParams PlanetScanner::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    // Kept and listed in the same unit, so no scale is divided out.
    p.add("scanDist", scanDist);
    return p;
}

void PlanetScanner::CreateEntries() {
    D = adopt(std::make_unique<PlanetScanner>(Key{}, "1D", ModuleGrade::GradeD, 0.2, 0, 1, 230, 1000));
    C = adopt(std::make_unique<PlanetScanner>(Key{}, "1C", ModuleGrade::GradeC, 0.3, 0, 1, 270, 12000));
    B = adopt(std::make_unique<PlanetScanner>(Key{}, "1B", ModuleGrade::GradeB, 0.4, 0, 1, 320, 50000));
    A = adopt(std::make_unique<PlanetScanner>(Key{}, "1A", ModuleGrade::GradeA, 0.35, 0, 1, 390, 350000));
}

void PlanetScanner::ClearEntries() {
    D = nullptr;
    C = nullptr;
    B = nullptr;
    A = nullptr;
}
