/*
 * Builds the torpedo launcher entries, sizes 1 to 4 and all of grade D, and reports their figures.
 * CreateEntries stores in the grid what adopt returns, and the names read the cells until
 * ClearEntries empties them. Range, bullet speed, fire angle and ammo cost are the same for all
 * sizes and are set in the constructor.
 */
#include "system/modules/TorpedoWeapon.h"

#include <memory>
#include <numbers>

#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

ModuleGrid<TorpedoWeapon> TorpedoWeapon::grid;
constinit const TorpedoWeapon* const& TorpedoWeapon::FirstD = grid.cell(1, 'D');
constinit const TorpedoWeapon* const& TorpedoWeapon::SecondD = grid.cell(2, 'D');
constinit const TorpedoWeapon* const& TorpedoWeapon::ThirdD = grid.cell(3, 'D');
constinit const TorpedoWeapon* const& TorpedoWeapon::FourD = grid.cell(4, 'D');

TorpedoWeapon::TorpedoWeapon(Key,
                             const std::string& code,
                             const ModuleGrade& grade_,
                             double damage_,
                             double speed_,
                             double temperatureIncr_,
                             double powerDraw_,
                             double power_,
                             double mass_,
                             int32_t fullAmmo_,
                             int32_t mClass_,
                             int32_t cost_)
    : BaseModule(code, ModuleSubType::TorpedoWeapon, ModuleType::Weapon, grade_) {
    power = power_;
    mass = mass_;
    mClass = mClass_;
    temperatureIncr = temperatureIncr_;
    powerDraw = powerDraw_;
    damage = damage_;
    cost(cost_);
    fullAmmo = fullAmmo_;
    ammoCost = 50;
    speed = speed_;
    weaponrange = 45;
    bulletSpeed = 200;
    // A quarter turn in radians, about 1.5708. It is the same for every entry and GetParams leaves
    // it out.
    fireAngle = std::numbers::pi * 90 / 180;
    // Follows damage, so it must come after that assignment: 1D gets 66 * 5 = 330.
    integrity = damage * 5;
}

ModuleParams TorpedoWeapon::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("damage", damage);
    p.add("speedfire", speed);
    p.add("temperatureIncr", temperatureIncr);
    p.add("powerDraw", powerDraw);
    p.add("fullAmmo", fullAmmo);
    // Reported at 100 times the stored value: 45 goes out as 4500.
    p.add("weaponrange", weaponrange * 100);
    p.add("bulletSpeed", bulletSpeed);
    return p;
}

void TorpedoWeapon::CreateEntries() {
    // The row ends in three integers: fullAmmo, mClass and cost, here 10, 1 and 45000. Ammo stands
    // before the size, and swapping the two would still compile.
    grid.put(1, 'D', adopt(std::make_unique<TorpedoWeapon>(Key{}, "1D", ModuleGrade::GradeD, 66, 0.2, 0.2, 0.4, 0.3, 2, 10, 1, 45000)));
    grid.put(2, 'D', adopt(std::make_unique<TorpedoWeapon>(Key{}, "2D", ModuleGrade::GradeD, 105, 0.2, 0.3, 0.8, 0.63, 4, 16, 2, 350000)));
    grid.put(3, 'D', adopt(std::make_unique<TorpedoWeapon>(Key{}, "3D", ModuleGrade::GradeD, 156, 0.2, 0.4, 1.2, 0.92, 8, 24, 3, 1200199)));
    grid.put(4, 'D', adopt(std::make_unique<TorpedoWeapon>(Key{}, "4D", ModuleGrade::GradeD, 215, 0.2, 0.5, 1.5, 1.3, 16, 32, 4, 2390000)));
}

void TorpedoWeapon::ClearEntries() {
    grid.clear();
}
