/*
 * Defines the beam laser entries: grade D in sizes 1 to 4 and grade E in sizes 1 to 3. The table
 * gives firing angles in degrees, the constructor stores them in radians, and GetParams converts
 * them back for the published list. Integrity is derived from damage, while range and bullet speed
 * are the same for all entries.
 */
#include "system/modules/LaserWeapon.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

ModuleGrid<LaserWeapon> LaserWeapon::grid;
// Names follow the grid's size and grade; there is no name for size 4 grade E, because
// CreateEntries puts no such entry.
constinit const LaserWeapon* const& LaserWeapon::FirstD = grid.cell(1, 'D');
constinit const LaserWeapon* const& LaserWeapon::FirstE = grid.cell(1, 'E');
constinit const LaserWeapon* const& LaserWeapon::SecondD = grid.cell(2, 'D');
constinit const LaserWeapon* const& LaserWeapon::SecondE = grid.cell(2, 'E');
constinit const LaserWeapon* const& LaserWeapon::ThirdD = grid.cell(3, 'D');
constinit const LaserWeapon* const& LaserWeapon::ThirdE = grid.cell(3, 'E');
constinit const LaserWeapon* const& LaserWeapon::FourD = grid.cell(4, 'D');

LaserWeapon::LaserWeapon(Key,
                         const std::string& code,
                         const ModuleGrade& grade_,
                         double damage_,
                         double speed_,
                         double temperatureIncr_,
                         double powerDraw_,
                         double power_,
                         double mass_,
                         int32_t mClass_,
                         double degrees_,
                         int32_t cost_)
    : BaseModule(code, ModuleSubType::LaserWeapon, ModuleType::Weapon, grade_) {
    damage = damage_;
    speed = speed_;
    temperatureIncr = temperatureIncr_;
    powerDraw = powerDraw_;
    power = power_;
    mass = mass_;
    mClass = mClass_;
    cost(cost_);
    // Degrees to radians: 60 becomes about 1.047 and 360 about 6.283. Code that reads fireAngle
    // must expect radians.
    fireAngle = degrees_ * std::numbers::pi / 180;
    // The 1D laser with damage 7 gets 28; the weaker 1E with 4 gets 16.
    integrity = damage * 4;
    weaponrange = 12;
    bulletSpeed = 3000;
}

ModuleParams LaserWeapon::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("damage", damage);
    p.add("speedfire", speed);
    p.add("fireangle", std::floor(fireAngle * 180 / std::numbers::pi));
    p.add("temperatureIncr", temperatureIncr);
    p.add("powerDraw", powerDraw);
    // Scaled for the list only: the stored 12 is published as 1200.
    p.add("weaponrange", weaponrange * 100);
    p.add("bulletSpeed", bulletSpeed);
    return p;
}

void LaserWeapon::CreateEntries() {
    grid.put(1, 'D', adopt(std::make_unique<LaserWeapon>(Key{}, "1D", ModuleGrade::GradeD, 7, 2, 1, 1, 0.6, 2, 1, 60, 10000)));
    // Grade E trades damage for a full 360 degree angle. At the same size, its heat, draw, power,
    // mass and price equal those of grade D.
    grid.put(1, 'E', adopt(std::make_unique<LaserWeapon>(Key{}, "1E", ModuleGrade::GradeE, 4, 2, 1, 1, 0.6, 2, 1, 360, 10000)));
    grid.put(2, 'D', adopt(std::make_unique<LaserWeapon>(Key{}, "2D", ModuleGrade::GradeD, 10, 2, 1.5, 1.5, 1, 4, 2, 60, 70000)));
    grid.put(2, 'E', adopt(std::make_unique<LaserWeapon>(Key{}, "2E", ModuleGrade::GradeE, 6, 2, 1.5, 1.5, 1, 4, 2, 360, 70000)));
    grid.put(3, 'D', adopt(std::make_unique<LaserWeapon>(Key{}, "3D", ModuleGrade::GradeD, 16, 2, 2, 2.5, 1.6, 8, 3, 60, 320000)));
    grid.put(3, 'E', adopt(std::make_unique<LaserWeapon>(Key{}, "3E", ModuleGrade::GradeE, 11, 2, 2, 2.5, 1.6, 8, 3, 360, 320000)));
    grid.put(4, 'D', adopt(std::make_unique<LaserWeapon>(Key{}, "4D", ModuleGrade::GradeD, 22, 2, 3, 3, 2.5, 16, 4, 60, 830450)));
}

void LaserWeapon::ClearEntries() {
    // The fixed names read these same cells, so they need no reset of their own.
    grid.clear();
}
