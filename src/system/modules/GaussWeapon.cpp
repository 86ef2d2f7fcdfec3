/*
 * Defines the Gauss gun entries for sizes 2 to 4, all of grade D. CreateEntries feeds literal
 * stats to the constructor, which derives integrity from damage and sets the range and bullet
 * speed shared by all sizes. GetParams turns a finished entry into named values on top of the base
 * class's list.
 */
#include "system/modules/GaussWeapon.h"

#include <memory>

#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

ModuleGrid<GaussWeapon> GaussWeapon::grid;
constinit const GaussWeapon* const& GaussWeapon::SecondD = grid.cell(2, 'D');
constinit const GaussWeapon* const& GaussWeapon::ThirdD = grid.cell(3, 'D');
constinit const GaussWeapon* const& GaussWeapon::FourD = grid.cell(4, 'D');

GaussWeapon::GaussWeapon(Key,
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
    : BaseModule(code, ModuleSubType::GaussWeapon, ModuleType::Weapon, grade_) {
    damage = damage_;
    speed = speed_;
    temperatureIncr = temperatureIncr_;
    powerDraw = powerDraw_;
    power = power_;
    mass = mass_;
    mClass = mClass_;
    cost(cost_);
    // Toughness follows damage: the 2D gun with damage 30 gets 120, the 4D gun with 90 gets 360.
    integrity = damage * 4;
    weaponrange = 16;
    bulletSpeed = 3000;
}

ModuleParams GaussWeapon::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("damage", damage);
    p.add("speedfire", speed);
    p.add("temperatureIncr", temperatureIncr);
    p.add("powerDraw", powerDraw);
    // Range is published at 100 times its stored value, so 16 is listed as 1600; bullet speed goes
    // out unscaled.
    p.add("weaponrange", weaponrange * 100);
    p.add("bulletSpeed", bulletSpeed);
    return p;
}

void GaussWeapon::CreateEntries() {
    // The doubles after the grade are positional: damage 30, fire interval 1, heat 2, draw 2,
    // power 1, mass 4. Swapping two of them still compiles.
    grid.put(2, 'D', adopt(std::make_unique<GaussWeapon>(Key{}, "2D", ModuleGrade::GradeD, 30, 1, 2, 2, 1, 4, 2, 70000)));
    grid.put(3, 'D', adopt(std::make_unique<GaussWeapon>(Key{}, "3D", ModuleGrade::GradeD, 60, 0.8, 3, 4, 1.6, 8, 3, 320000)));
    grid.put(4, 'D', adopt(std::make_unique<GaussWeapon>(Key{}, "4D", ModuleGrade::GradeD, 90, 0.75, 4, 7, 2.5, 16, 4, 830450)));
}

void GaussWeapon::ClearEntries() {
    grid.clear();
}
