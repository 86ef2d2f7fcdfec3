/*
 * Builds the pulse laser catalogue: sizes 1 to 4, each with a narrow 60 degree D entry and an
 * all-round 360 degree E entry. The constructor stores the table figures, converts the angle to
 * radians and adds values shared by every pulse laser, such as range and bullet speed. GetParams
 * converts some of these back into display units. CreateEntries must run before the named
 * references lead to an entry.
 */
#include "system/modules/PulseLaserWeapon.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

ModuleGrid<PulseLaserWeapon> PulseLaserWeapon::grid;
// D is listed before E here, so match by letter and not by position when adding a size.
constinit const PulseLaserWeapon* const& PulseLaserWeapon::FirstD = grid.cell(1, 'D');
constinit const PulseLaserWeapon* const& PulseLaserWeapon::FirstE = grid.cell(1, 'E');
constinit const PulseLaserWeapon* const& PulseLaserWeapon::SecondD = grid.cell(2, 'D');
constinit const PulseLaserWeapon* const& PulseLaserWeapon::SecondE = grid.cell(2, 'E');
constinit const PulseLaserWeapon* const& PulseLaserWeapon::ThirdD = grid.cell(3, 'D');
constinit const PulseLaserWeapon* const& PulseLaserWeapon::ThirdE = grid.cell(3, 'E');
constinit const PulseLaserWeapon* const& PulseLaserWeapon::FourD = grid.cell(4, 'D');
constinit const PulseLaserWeapon* const& PulseLaserWeapon::FourE = grid.cell(4, 'E');

PulseLaserWeapon::PulseLaserWeapon(Key,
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
    : BaseModule(code, ModuleSubType::PulseLaserWeapon, ModuleType::Weapon, grade_) {
    damage = damage_;
    speed = speed_;
    temperatureIncr = temperatureIncr_;
    powerDraw = powerDraw_;
    power = power_;
    mass = mass_;
    mClass = mClass_;
    cost(cost_);
    // Kept in radians. Multiplying by pi first makes the sum floating point, so the division by
    // 180 loses no fraction: 60 degrees becomes about 1.047 and 360 about 6.283.
    fireAngle = degrees_ * std::numbers::pi / 180;
    // Reads the damage just assigned: 2 gives 40 for a 1D, and 12 gives 240 for a 4D.
    integrity = damage * 20;
    weaponrange = 14;
    bulletSpeed = 1000;
    ammoCost = 0.3;
}

ModuleParams PulseLaserWeapon::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("damage", damage);
    p.add("speedfire", speed);
    p.add("fireangle", std::floor(fireAngle * 180 / std::numbers::pi));
    p.add("temperatureIncr", temperatureIncr);
    p.add("powerDraw", powerDraw);
    // The reported range is 100 times the stored one, so 14 is shown as 1400. Code that uses the
    // field must not expect the reported scale.
    p.add("weaponrange", weaponrange * 100);
    p.add("bulletSpeed", bulletSpeed);
    return p;
}

// The last three figures of a row are class, angle in degrees and cost. The wide angle is paid for
// in damage from size 2 up: 2D has damage 4 and 2E has 2, at the same speed of 3.
void PulseLaserWeapon::CreateEntries() {
    grid.put(1, 'D', adopt(std::make_unique<PulseLaserWeapon>(Key{}, "1D", ModuleGrade::GradeD, 2, 3, 0.4, 0.36, 0.4, 2, 1, 60, 7500)));
    grid.put(1, 'E', adopt(std::make_unique<PulseLaserWeapon>(Key{}, "1E", ModuleGrade::GradeE, 2, 2, 0.4, 0.36, 0.4, 2, 1, 360, 23000)));
    grid.put(2, 'D', adopt(std::make_unique<PulseLaserWeapon>(Key{}, "2D", ModuleGrade::GradeD, 4, 3, 0.5, 0.48, 0.6, 4, 2, 60, 55000)));
    grid.put(2, 'E', adopt(std::make_unique<PulseLaserWeapon>(Key{}, "2E", ModuleGrade::GradeE, 2, 3, 0.5, 0.48, 0.6, 4, 2, 360, 115000)));
    grid.put(3, 'D', adopt(std::make_unique<PulseLaserWeapon>(Key{}, "3D", ModuleGrade::GradeD, 9, 2, 0.7, 0.73, 0.86, 8, 3, 60, 273000)));
    grid.put(3, 'E', adopt(std::make_unique<PulseLaserWeapon>(Key{}, "3E", ModuleGrade::GradeD, 3, 3, 0.7, 0.73, 0.86, 8, 3, 360, 380000)));
    grid.put(4, 'D', adopt(std::make_unique<PulseLaserWeapon>(Key{}, "4D", ModuleGrade::GradeD, 12, 2, 0.9, 0.93, 1.28, 16, 4, 60, 575000)));
    grid.put(4, 'E', adopt(std::make_unique<PulseLaserWeapon>(Key{}, "4E", ModuleGrade::GradeE, 5, 3, 0.9, 0.93, 1.28, 16, 4, 360, 575000)));
}

void PulseLaserWeapon::ClearEntries() {
    grid.clear();
}
