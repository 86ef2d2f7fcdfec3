/*
 * Builds six plasma guns, sizes 2 to 4 in grades D and E, and lists their figures. CreateEntries
 * files each gun in the grid under its size and grade letter. The named references read those same
 * cells, so they follow put and clear without any assignment of their own.
 */
#include "system/modules/PlasmaGunWeapon.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

ModuleGrid<PlasmaGunWeapon> PlasmaGunWeapon::grid;
// constinit makes the compiler reject a binding that needs run-time initialisation, so these
// references are bound before any start-up code runs. The cells behind them are filled later, by
// CreateEntries.
constinit const PlasmaGunWeapon* const& PlasmaGunWeapon::SecondD = grid.cell(2, 'D');
constinit const PlasmaGunWeapon* const& PlasmaGunWeapon::SecondE = grid.cell(2, 'E');
constinit const PlasmaGunWeapon* const& PlasmaGunWeapon::ThirdD = grid.cell(3, 'D');
constinit const PlasmaGunWeapon* const& PlasmaGunWeapon::ThirdE = grid.cell(3, 'E');
constinit const PlasmaGunWeapon* const& PlasmaGunWeapon::FourD = grid.cell(4, 'D');
constinit const PlasmaGunWeapon* const& PlasmaGunWeapon::FourE = grid.cell(4, 'E');

PlasmaGunWeapon::PlasmaGunWeapon(Key,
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
    : BaseModule(code, ModuleSubType::PlasmaGunWeapon, ModuleType::Weapon, grade_) {
    damage = damage_;
    speed = speed_;
    temperatureIncr = temperatureIncr_;
    powerDraw = powerDraw_;
    power = power_;
    mass = mass_;
    mClass = mClass_;
    cost(cost_);
    // The degrees are multiplied by pi first, so the division is in floating point: 60 becomes
    // about 1.047 radians.
    fireAngle = degrees_ * std::numbers::pi / 180;
    // Follows the damage: 90 gives 1800 and 220 gives 4400.
    integrity = damage * 20;
    weaponrange = 30;
    bulletSpeed = 400;
    ammoCost = 0.3;
}

ModuleParams PlasmaGunWeapon::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("damage", damage);
    p.add("speedfire", speed);
    // Turns the stored radians back into degrees; floor keeps the listed figure whole.
    p.add("fireangle", std::floor(fireAngle * 180 / std::numbers::pi));
    p.add("temperatureIncr", temperatureIncr);
    p.add("powerDraw", powerDraw);
    // Listed at a hundred times the stored value, so 30 appears as 3000.
    p.add("weaponrange", weaponrange * 100);
    p.add("bulletSpeed", bulletSpeed);
    return p;
}

void PlasmaGunWeapon::CreateEntries() {
    // Size is given as grid row, code digit and class, and grade as cell letter, code letter and
    // grade object, so all of these must agree. In each size, E has 360 degrees instead of 60,
    // with less damage and a higher price.
    grid.put(2, 'D', adopt(std::make_unique<PlasmaGunWeapon>(Key{}, "2D", ModuleGrade::GradeD, 90, 0.5, 2.5, 2, 1.2, 4, 2, 60, 120000)));
    grid.put(2, 'E', adopt(std::make_unique<PlasmaGunWeapon>(Key{}, "2E", ModuleGrade::GradeE, 70, 0.5, 2.5, 2, 1.2, 4, 2, 360, 130000)));
    grid.put(3, 'D', adopt(std::make_unique<PlasmaGunWeapon>(Key{}, "3D", ModuleGrade::GradeD, 140, 0.5, 3.8, 4, 1.6, 8, 3, 60, 340000)));
    grid.put(3, 'E', adopt(std::make_unique<PlasmaGunWeapon>(Key{}, "3E", ModuleGrade::GradeE, 105, 0.5, 3.8, 4, 1.6, 8, 3, 360, 360000)));
    grid.put(4, 'D', adopt(std::make_unique<PlasmaGunWeapon>(Key{}, "4D", ModuleGrade::GradeD, 220, 0.5, 5, 7.5, 2.3, 16, 4, 60, 820000)));
    grid.put(4, 'E', adopt(std::make_unique<PlasmaGunWeapon>(Key{}, "4E", ModuleGrade::GradeE, 155, 0.5, 5, 7.5, 2.3, 16, 4, 360, 890000)));
}

void PlasmaGunWeapon::ClearEntries() {
    grid.clear();
}
