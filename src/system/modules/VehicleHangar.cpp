/*
 * Builds two planetary vehicle hangars and publishes each through its own static pointer, null
 * before CreateEntries and after ClearEntries.
 */
#include "system/modules/VehicleHangar.h"

#include <memory>

#include "engine/Convert.h"
#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

const VehicleHangar* VehicleHangar::VehicleHangarTwo = nullptr;
const VehicleHangar* VehicleHangar::VehicleHangarTwoLight = nullptr;

VehicleHangar::VehicleHangar(Key,
                             const std::string& code,
                             const ModuleGrade& grade_,
                             double power_,
                             double mass_,
                             double mClass_,
                             double fullAmmo_,
                             int32_t cost_)
    : BaseModule(code, ModuleSubType::PlanetaryVehicle, ModuleType::Military, grade_) {
    power = power_;
    mass = mass_;
    mClass = engine::toInt32(mClass_);
    fullAmmo = engine::toInt32(fullAmmo_);
    cost(cost_);
    // Follows power: 0.25 * 10 = 2.5 for 2E and 7.5 for 2D.
    integrity = power * 10;
    ammoCost = 15300;
    singleton = true;
}

// The bay's count shares the fighter hangar's key: the sheets read one row
// for the craft a hangar carries, whichever kind it is.
ModuleParams VehicleHangar::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    // Goes out as 1 for both entries, the fullAmmo given in CreateEntries.
    p.add("fighters", fullAmmo);
    return p;
}

void VehicleHangar::CreateEntries() {
    VehicleHangarTwo = adopt(std::make_unique<VehicleHangar>(Key{}, "2E", ModuleGrade::GradeE, 0.25, 12, 2, 1, 18000));
    // Half the mass of 2E, 6 against 12, for three times its power.
    VehicleHangarTwoLight = adopt(std::make_unique<VehicleHangar>(Key{}, "2D", ModuleGrade::GradeD, 0.75, 6, 2, 1, 21400));
}

void VehicleHangar::ClearEntries() {
    // There is no grid to clear, so each pointer needs its own reset; one left out would go on
    // pointing at the old entry.
    VehicleHangarTwo = nullptr;
    VehicleHangarTwoLight = nullptr;
}
