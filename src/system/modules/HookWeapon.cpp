/*
 * Defines the grappling hook entries for sizes 1 to 4, all of grade D. The constructor copies the
 * per-size stats, derives integrity from damage and sets one range and bullet speed for every
 * size. GetParams extends the base list with the firing stats.
 */
#include "system/modules/HookWeapon.h"

#include <memory>

#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

ModuleGrid<HookWeapon> HookWeapon::grid;
constinit const HookWeapon* const& HookWeapon::FirstD = grid.cell(1, 'D');
constinit const HookWeapon* const& HookWeapon::SecondD = grid.cell(2, 'D');
constinit const HookWeapon* const& HookWeapon::ThirdD = grid.cell(3, 'D');
constinit const HookWeapon* const& HookWeapon::FourD = grid.cell(4, 'D');

HookWeapon::HookWeapon(Key,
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
    : BaseModule(code, ModuleSubType::HookWeapon, ModuleType::Weapon, grade_) {
    // The assignments do not follow the parameter order, which starts with damage; match by name
    // when adding a stat.
    power = power_;
    mass = mass_;
    mClass = mClass_;
    temperatureIncr = temperatureIncr_;
    powerDraw = powerDraw_;
    damage = damage_;
    speed = speed_;
    cost(cost_);
    // Size 1 with damage 15 gets 60, and size 4 with damage 48 gets 192.
    integrity = damage * 4;
    weaponrange = 12;
    bulletSpeed = 600;
}

ModuleParams HookWeapon::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("damage", damage);
    // The key differs from the field name: readers must look up "speedfire", not "speed".
    p.add("speedfire", speed);
    p.add("temperatureIncr", temperatureIncr);
    p.add("powerDraw", powerDraw);
    return p;
}

void HookWeapon::CreateEntries() {
    // The third number after the grade is the heat per shot, which is 0 in all four rows.
    grid.put(1, 'D', adopt(std::make_unique<HookWeapon>(Key{}, "1D", ModuleGrade::GradeD, 15, 2, 0, 2, 1.1, 2, 1, 10000)));
    grid.put(2, 'D', adopt(std::make_unique<HookWeapon>(Key{}, "2D", ModuleGrade::GradeD, 21, 2, 0, 3, 1.5, 4, 2, 70000)));
    grid.put(3, 'D', adopt(std::make_unique<HookWeapon>(Key{}, "3D", ModuleGrade::GradeD, 39, 2, 0, 5, 2, 8, 3, 320000)));
    grid.put(4, 'D', adopt(std::make_unique<HookWeapon>(Key{}, "4D", ModuleGrade::GradeD, 48, 2, 0, 8, 3, 16, 4, 830450)));
}

void HookWeapon::ClearEntries() {
    grid.clear();
}
