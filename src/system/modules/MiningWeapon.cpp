/*
 * Builds the two mining-laser entries and lists their display values. The constructor mixes
 * figures given per entry with ones fixed for the kind, and derives integrity from the size.
 * CreateEntries puts the finished objects in the grid that FirstD and SecondD look into, and
 * ClearEntries turns both back to nullptr.
 */
#include "system/modules/MiningWeapon.h"

#include <memory>
#include <numbers>

#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

ModuleGrid<MiningWeapon> MiningWeapon::grid;
constinit const MiningWeapon* const& MiningWeapon::FirstD = grid.cell(1, 'D');
constinit const MiningWeapon* const& MiningWeapon::SecondD = grid.cell(2, 'D');

MiningWeapon::MiningWeapon(Key,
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
    : BaseModule(code, ModuleSubType::MiningWeapon, ModuleType::Weapon, grade_) {
    // Inherited members cannot be named in this constructor's initialiser list, so they are
    // assigned in the body.
    power = power_;
    mass = mass_;
    mClass = mClass_;
    temperatureIncr = temperatureIncr_;
    powerDraw = powerDraw_;
    damage = damage_;
    speed = speed_;
    cost(cost_);
    // Needs mClass assigned first. Size 1 gives 1 * 15 + 20 = 35, size 2 gives 50.
    integrity = mClass * 15 + 20;
    // Degrees to radians: 30 becomes about 0.524.
    fireAngle = std::numbers::pi * degrees_ / 180;
    weaponrange = 12;
    bulletSpeed = 3000;
}

ModuleParams MiningWeapon::GetParams() const {
    // The base parameters come first and these follow in the order added. Range, bullet speed and
    // ammunition are not added here.
    ModuleParams p = BaseModule::GetParams();
    p.add("damage", damage);
    p.add("speedfire", speed);
    p.add("temperatureIncr", temperatureIncr);
    p.add("powerDraw", powerDraw);
    return p;
}

void MiningWeapon::CreateEntries() {
    grid.put(1, 'D', adopt(std::make_unique<MiningWeapon>(Key{}, "1D", ModuleGrade::GradeD, 0.5, 2, 1, 1, 0.5, 2, 1, 30, 5000)));
    grid.put(2, 'D', adopt(std::make_unique<MiningWeapon>(Key{}, "2D", ModuleGrade::GradeD, 1, 2, 1.2, 1, 1, 2, 2, 30, 20000)));
}

void MiningWeapon::ClearEntries() {
    grid.clear();
}
