/*
 * Builds the table of cannon modules, sizes 1 to 4 in grades D and E, and turns each row into a
 * finished module. CreateEntries constructs the modules and puts them in the grid, and the static
 * names refer to cells of that grid, so they follow whatever it holds. The constructor fills the
 * inherited fields along with its own and derives angle and integrity, and GetParams adds the
 * cannon's figures to the base list, converting some back.
 */
#include "system/modules/CanonWeapon.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

ModuleGrid<CanonWeapon> CanonWeapon::grid;
// constinit makes the build fail unless the reference can be bound at compile time, so no start-up
// code can meet an unbound name. The pointer in the cell is still read at each use.
constinit const CanonWeapon* const& CanonWeapon::FirstD = grid.cell(1, 'D');
constinit const CanonWeapon* const& CanonWeapon::FirstE = grid.cell(1, 'E');
constinit const CanonWeapon* const& CanonWeapon::SecondD = grid.cell(2, 'D');
constinit const CanonWeapon* const& CanonWeapon::SecondE = grid.cell(2, 'E');
constinit const CanonWeapon* const& CanonWeapon::ThirdD = grid.cell(3, 'D');
constinit const CanonWeapon* const& CanonWeapon::ThirdE = grid.cell(3, 'E');
constinit const CanonWeapon* const& CanonWeapon::FourD = grid.cell(4, 'D');
constinit const CanonWeapon* const& CanonWeapon::FourE = grid.cell(4, 'E');

CanonWeapon::CanonWeapon(Key,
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
                         int32_t degrees_,
                         int32_t cost_)
    : BaseModule(code, ModuleSubType::CannonWeapon, ModuleType::Weapon, grade_) {
    damage = damage_;
    speed = speed_;
    temperatureIncr = temperatureIncr_;
    powerDraw = powerDraw_;
    power = power_;
    mass = mass_;
    fullAmmo = fullAmmo_;
    ammoPack = ammoPack_;
    mClass = mClass_;
    // The table gives whole degrees but the field holds radians: 50 becomes about 0.873 and 360
    // becomes a full two pi.
    fireAngle = degrees_ * std::numbers::pi / 180;
    cost(cost_);
    // Reads the field, so damage has to be assigned first. Damage 2 gives 40 and damage 13 gives
    // 260.
    integrity = damage * 20;
    weaponrange = 15;
    bulletSpeed = 1300;
    ammoCost = 0.3;
}

ModuleParams CanonWeapon::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("damage", damage);
    p.add("speedfire", speed);
    // Undoes the constructor's conversion, then floors, so the reported angle is a whole number of
    // degrees.
    p.add("fireangle", std::floor(fireAngle * 180 / std::numbers::pi));
    p.add("temperatureIncr", temperatureIncr);
    p.add("powerDraw", powerDraw);
    p.add("fullAmmo", fullAmmo);
    p.add("ammoPack", ammoPack);
    // Reported at 100 times the stored figure: 15 shows as 1500.
    p.add("weaponrange", weaponrange * 100);
    p.add("bulletSpeed", bulletSpeed);
    return p;
}

// Grade E pays for its 360 degree arc with a higher price and, from size 2 up, less damage than D.
void CanonWeapon::CreateEntries() {
    grid.put(1, 'D', adopt(std::make_unique<CanonWeapon>(Key{}, "1D", ModuleGrade::GradeD, 2, 5, 0.2, 0.22, 0.32, 2, 600, 60, 1, 50, 6500)));
    grid.put(1, 'E', adopt(std::make_unique<CanonWeapon>(Key{}, "1E", ModuleGrade::GradeE, 2, 3, 0.2, 0.22, 0.32, 2, 600, 60, 1, 360, 19000)));
    grid.put(2, 'D', adopt(std::make_unique<CanonWeapon>(Key{}, "2D", ModuleGrade::GradeD, 4, 4, 0.3, 0.34, 0.45, 4, 650, 48, 2, 50, 45000)));
    grid.put(2, 'E', adopt(std::make_unique<CanonWeapon>(Key{}, "2E", ModuleGrade::GradeE, 3, 3, 0.3, 0.34, 0.45, 4, 650, 48, 2, 360, 87000)));
    grid.put(3, 'D', adopt(std::make_unique<CanonWeapon>(Key{}, "3D", ModuleGrade::GradeD, 7, 3, 0.4, 0.53, 0.64, 8, 720, 36, 3, 50, 235000)));
    grid.put(3, 'E', adopt(std::make_unique<CanonWeapon>(Key{}, "3E", ModuleGrade::GradeE, 5, 3, 0.4, 0.53, 0.64, 8, 720, 36, 3, 360, 320000)));
    grid.put(4, 'D', adopt(std::make_unique<CanonWeapon>(Key{}, "4D", ModuleGrade::GradeD, 13, 2, 0.5, 0.63, 0.85, 16, 800, 25, 4, 50, 452000)));
    grid.put(4, 'E', adopt(std::make_unique<CanonWeapon>(Key{}, "4E", ModuleGrade::GradeE, 10, 2, 0.5, 0.63, 0.85, 16, 800, 25, 4, 360, 693000)));
}

void CanonWeapon::ClearEntries() {
    grid.clear();
}
