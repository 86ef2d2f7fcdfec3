/*
 * Builds the Titan lance entries, sizes 2 to 5 and all of grade D, and reports their figures.
 * CreateEntries fills the grid with the pointers adopt returns, and the names read its cells.
 * Range, bullet speed and ammo cost are fixed in the constructor, so a new size takes them over
 * without stating them.
 */
#include "system/modules/TitanLanceWeapon.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

ModuleGrid<TitanLanceWeapon> TitanLanceWeapon::grid;
constinit const TitanLanceWeapon* const& TitanLanceWeapon::SecondD = grid.cell(2, 'D');
constinit const TitanLanceWeapon* const& TitanLanceWeapon::ThirdD = grid.cell(3, 'D');
constinit const TitanLanceWeapon* const& TitanLanceWeapon::FourD = grid.cell(4, 'D');
constinit const TitanLanceWeapon* const& TitanLanceWeapon::FiveD = grid.cell(5, 'D');

TitanLanceWeapon::TitanLanceWeapon(Key,
                                   const std::string& code,
                                   const ModuleGrade& grade_,
                                   double damage_,
                                   double speed_,
                                   double temperatureIncr_,
                                   double powerDraw_,
                                   double power_,
                                   double mass_,
                                   int32_t mClass_,
                                   int32_t degrees_,
                                   int32_t cost_)
    : BaseModule(code, ModuleSubType::TitanLanceWeapon, ModuleType::Weapon, grade_) {
    power = power_;
    mass = mass_;
    mClass = mClass_;
    temperatureIncr = temperatureIncr_;
    powerDraw = powerDraw_;
    damage = damage_;
    speed = speed_;
    cost(cost_);
    // Follows damage, not power: 2D gets 24 * 10 = 240.
    integrity = damage * 10;
    // Kept in radians. The integer degrees_ is multiplied by the double pi first, so the division
    // keeps its fraction: 1 degree becomes about 0.01745.
    fireAngle = degrees_ * std::numbers::pi / 180;
    weaponrange = 40;
    bulletSpeed = 3000;
    ammoCost = 0.3;
}

ModuleParams TitanLanceWeapon::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("damage", damage);
    p.add("speedfire", speed);
    // Turned back from radians and rounded down to whole degrees.
    p.add("fireangle", std::floor(fireAngle * 180 / std::numbers::pi));
    p.add("temperatureIncr", temperatureIncr);
    p.add("powerDraw", powerDraw);
    // Reported at 100 times the stored value: 40 goes out as 4000.
    p.add("weaponrange", weaponrange * 100);
    p.add("bulletSpeed", bulletSpeed);
    return p;
}

void TitanLanceWeapon::CreateEntries() {
    // After the grade come damage, speed, temperatureIncr, powerDraw, power and mass, all doubles,
    // so a wrong order still compiles. Here they are 24, 1, 1.6, 1.7, 1.3 and 4.
    grid.put(2, 'D', adopt(std::make_unique<TitanLanceWeapon>(Key{}, "2D", ModuleGrade::GradeD, 24, 1, 1.6, 1.7, 1.3, 4, 2, 1, 45000)));
    grid.put(3, 'D', adopt(std::make_unique<TitanLanceWeapon>(Key{}, "3D", ModuleGrade::GradeD, 35, 1, 2.3, 2, 1.7, 8, 3, 1, 290000)));
    grid.put(4, 'D', adopt(std::make_unique<TitanLanceWeapon>(Key{}, "4D", ModuleGrade::GradeD, 50, 1, 3, 2.5, 2.3, 16, 4, 1, 730000)));
    grid.put(5, 'D', adopt(std::make_unique<TitanLanceWeapon>(Key{}, "5D", ModuleGrade::GradeD, 105, 1, 4, 5, 2.6, 32, 5, 1, 1600000)));
}

void TitanLanceWeapon::ClearEntries() {
    grid.clear();
}
