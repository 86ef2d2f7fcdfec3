/*
 * Builds the two mine-layer entries and lists their display values. CreateEntries hands each new
 * object to adopt and stores the returned pointer in the grid, where SecondD and ThirdD see it at
 * once. ClearEntries only empties the grid cells; it deletes no entry.
 */
#include "system/modules/MineWeapon.h"

#include <memory>
#include <numbers>

#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

ModuleGrid<MineWeapon> MineWeapon::grid;
// Bound at compile time to a fixed cell: (2 - 1) * 5 + 1 = 6 for size 2, grade D. The grid must be
// defined above it.
constinit const MineWeapon* const& MineWeapon::SecondD = grid.cell(2, 'D');
constinit const MineWeapon* const& MineWeapon::ThirdD = grid.cell(3, 'D');

MineWeapon::MineWeapon(Key,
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
    : BaseModule(code, ModuleSubType::MineWeapon, ModuleType::Weapon, grade_) {
    power = power_;
    mass = mass_;
    mClass = mClass_;
    temperatureIncr = temperatureIncr_;
    powerDraw = powerDraw_;
    damage = damage_;
    cost(cost_);
    fullAmmo = fullAmmo_;
    ammoPack = 3;
    ammoCost = 75;
    speed = speed_;
    weaponrange = 5;
    bulletSpeed = 10;
    // 360 degrees in radians, 2 * pi: a full circle, so the angle excludes no direction.
    fireAngle = std::numbers::pi * 360 / 180;
    // Reads the member set above, so it must follow that assignment: 140 * 5 = 700 for 2D, 256 * 5
    // = 1280 for 3D.
    integrity = damage * 5;
    singleton = true;
}

ModuleParams MineWeapon::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("damage", damage);
    p.add("speedfire", speed);
    p.add("temperatureIncr", temperatureIncr);
    p.add("powerDraw", powerDraw);
    p.add("fullAmmo", fullAmmo);
    // Shown at a hundred times the stored figure: 5 becomes 500.
    p.add("weaponrange", weaponrange * 100);
    p.add("bulletSpeed", bulletSpeed);
    return p;
}

void MineWeapon::CreateEntries() {
    grid.put(2, 'D', adopt(std::make_unique<MineWeapon>(Key{}, "2D", ModuleGrade::GradeE, 140, 0.2, 0.3, 0.8, 0.63, 18, 24, 2, 350000)));
    grid.put(3, 'D', adopt(std::make_unique<MineWeapon>(Key{}, "3D", ModuleGrade::GradeE, 256, 0.2, 0.4, 1.2, 0.92, 36, 48, 3, 1200199)));
}

void MineWeapon::ClearEntries() {
    grid.clear();
}
