/*
 * Builds a catalogue with a single entry, the size 2 grade D seismic charges, stored in the grid
 * and viewed by one named reference. CreateEntries constructs it and ClearEntries empties the
 * grid; the constructor fixes range, ammo and bullet speed for the type.
 */
#include "system/modules/SeismicCharges.h"

#include <memory>

#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

ModuleGrid<SeismicCharges> SeismicCharges::grid;
constinit const SeismicCharges* const& SeismicCharges::SecondD = grid.cell(2, 'D');

SeismicCharges::SeismicCharges(Key,
                               const std::string& code,
                               const ModuleGrade& grade_,
                               double damage_,
                               double speed_,
                               double temperatureIncr_,
                               double powerDraw_,
                               double power_,
                               double mass_,
                               int32_t mClass_,
                               int32_t cost_)
    : BaseModule(code, ModuleSubType::SeismicCharges, ModuleType::Weapon, grade_) {
    power = power_;
    mass = mass_;
    mClass = mClass_;
    temperatureIncr = temperatureIncr_;
    powerDraw = powerDraw_;
    damage = damage_;
    speed = speed_;
    cost(cost_);
    // Needs damage assigned first: 30 * 4 gives 120.
    integrity = damage * 4;
    weaponrange = 20;
    bulletSpeed = 1000;
    fullAmmo = 200;
    ammoCost = 10;
    singleton = true;
}

ModuleParams SeismicCharges::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("damage", damage);
    p.add("speedfire", speed);
    p.add("temperatureIncr", temperatureIncr);
    p.add("powerDraw", powerDraw);
    // Reported at 100 times the stored value, so 20 becomes 2000.
    p.add("weaponrange", weaponrange * 100);
    p.add("bulletSpeed", bulletSpeed);
    return p;
}

void SeismicCharges::CreateEntries() {
    // After the grade come damage 30, speed 0.5, temperatureIncr 0.5, powerDraw 1.2, power 0.8,
    // mass 4, class 2 and cost, an order that differs from the assignments in the constructor.
    grid.put(2, 'D', adopt(std::make_unique<SeismicCharges>(Key{}, "2D", ModuleGrade::GradeD, 30, 0.5, 0.5, 1.2, 0.8, 4, 2, 180300)));
}

void SeismicCharges::ClearEntries() {
    grid.clear();
}
