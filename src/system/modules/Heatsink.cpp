/*
 * Defines the single heat sink launcher entry, held in one static pointer instead of a grid. The
 * pointer is null until CreateEntries runs and again after ClearEntries.
 */
#include "system/modules/Heatsink.h"

#include <memory>

#include "engine/Convert.h"
#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

const Heatsink* Heatsink::HeatsinkE = nullptr;

Heatsink::Heatsink(Key,
                   const std::string& code,
                   const ModuleGrade& grade_,
                   double power_,
                   double mass_,
                   double mClass_,
                   double fullAmmo_,
                   int32_t cost_)
    : BaseModule(code, ModuleSubType::Heatsink, ModuleType::External, grade_) {
    power = power_;
    mass = mass_;
    mClass = engine::toInt32(mClass_);
    fullAmmo = engine::toInt32(fullAmmo_);
    cost(cost_);
    // Derived from the power draw: 0.2 * 20 gives 4.
    integrity = power * 20;
    ammoCost = 100;
}

ModuleParams Heatsink::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("fullAmmo", fullAmmo);
    return p;
}

void Heatsink::CreateEntries() {
    // The last three numbers are size 1, 4 charges and price 2500.
    HeatsinkE = adopt(std::make_unique<Heatsink>(Key{}, "1E", ModuleGrade::GradeE, 0.2, 1.2, 1, 4, 2500));
}

void Heatsink::ClearEntries() {
    // Only the name is reset; ownership of the object went to adopt.
    HeatsinkE = nullptr;
}
