/*
 * Builds the three fragment cannon entries, sizes 1 to 3 in grade D, and reports their weapon
 * figures. Range, bullet speed and ammunition price are the same for all three and are set in the
 * constructor; the rest comes from the rows in CreateEntries. Some figures are scaled on the way
 * into the parameters, so the reported values are not always the stored ones.
 */
#include "system/modules/FragmentCanonWeapon.h"

#include <memory>

#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

ModuleGrid<FragmentCanonWeapon> FragmentCanonWeapon::grid;
// Bound to the cell and not to its content, so the name needs no update when the grid is filled or
// cleared.
constinit const FragmentCanonWeapon* const& FragmentCanonWeapon::FirstD = grid.cell(1, 'D');
constinit const FragmentCanonWeapon* const& FragmentCanonWeapon::SecondD = grid.cell(2, 'D');
constinit const FragmentCanonWeapon* const& FragmentCanonWeapon::ThirdD = grid.cell(3, 'D');

FragmentCanonWeapon::FragmentCanonWeapon(Key,
                                         const std::string& code,
                                         const ModuleGrade& grade_,
                                         double damage_,
                                         double speed_,
                                         double temperatureIncr_,
                                         double powerDraw_,
                                         double power_,
                                         double mass_,
                                         int32_t fullAmmo_,
                                         int32_t ammoPack_,
                                         int32_t mClass_,
                                         int32_t cost_)
    : BaseModule(code, ModuleSubType::FragmentCannonWeapon, ModuleType::Weapon, grade_) {
    damage = damage_;
    speed = speed_;
    temperatureIncr = temperatureIncr_;
    powerDraw = powerDraw_;
    power = power_;
    mass = mass_;
    fullAmmo = fullAmmo_;
    ammoPack = ammoPack_;
    mClass = mClass_;
    cost(cost_);
    // Derived from damage, unlike modules that use power: 2, 4 and 8 give 40, 80 and 160.
    integrity = damage * 20;
    weaponrange = 8;
    bulletSpeed = 400;
    ammoCost = 0.5;
}

ModuleParams FragmentCanonWeapon::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("damage", damage);
    // Counts fragments, twelve to a shot, so a speed of 2 is reported as 24. The damage above is
    // reported without that factor.
    p.add("speedfire", speed * 12);
    p.add("temperatureIncr", temperatureIncr);
    p.add("powerDraw", powerDraw);
    p.add("fullAmmo", fullAmmo);
    p.add("ammoPack", ammoPack);
    // The stored range of 8 is reported as 800.
    p.add("weaponrange", weaponrange * 100);
    p.add("bulletSpeed", bulletSpeed);
    return p;
}

void FragmentCanonWeapon::CreateEntries() {
    // Six doubles in a row follow the grade: damage, speed, heat, draw, power and mass. Swapping
    // two of them still compiles. The 216 rounds make six packs of 36, and at twelve shells a shot
    // one pack lasts three shots.
    grid.put(1, 'D', adopt(std::make_unique<FragmentCanonWeapon>(Key{}, "1D", ModuleGrade::GradeD, 2, 2, 0.2, 0.21, 0.45, 2, 216, 36, 1, 8000)));
    grid.put(2, 'D', adopt(std::make_unique<FragmentCanonWeapon>(Key{}, "2D", ModuleGrade::GradeD, 4, 1.7, 0.3, 0.49, 0.78, 4, 216, 36, 2, 45000)));
    grid.put(3, 'D', adopt(std::make_unique<FragmentCanonWeapon>(Key{}, "3D", ModuleGrade::GradeD, 8, 1.5, 0.4, 0.81, 1.31, 8, 216, 36, 3, 235000)));
}

void FragmentCanonWeapon::ClearEntries() {
    grid.clear();
}
