/*
 * Builds the four missile-rack entries, sizes 1 to 4 in grade D, and lists their display values.
 * Each entry is made once in CreateEntries, passed to adopt, and then reached through a plain
 * pointer in the grid. The named references look into the same cells, so filling or clearing the
 * grid changes what they read.
 */
#include "system/modules/MissileWeapon.h"

#include <memory>

#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

ModuleGrid<MissileWeapon> MissileWeapon::grid;
// constinit makes the compiler reject a binding that would have to run at start-up, so other
// static initialisers find the reference already bound, though still reading nullptr.
constinit const MissileWeapon* const& MissileWeapon::FirstD = grid.cell(1, 'D');
constinit const MissileWeapon* const& MissileWeapon::SecondD = grid.cell(2, 'D');
constinit const MissileWeapon* const& MissileWeapon::ThirdD = grid.cell(3, 'D');
constinit const MissileWeapon* const& MissileWeapon::FourD = grid.cell(4, 'D');

MissileWeapon::MissileWeapon(Key,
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
    : BaseModule(code, ModuleSubType::MissileWeapon, ModuleType::Weapon, grade_) {
    power = power_;
    mass = mass_;
    mClass = mClass_;
    temperatureIncr = temperatureIncr_;
    powerDraw = powerDraw_;
    damage = damage_;
    cost(cost_);
    fullAmmo = fullAmmo_;
    ammoCost = 10;
    speed = speed_;
    weaponrange = 25;
    bulletSpeed = 400;
    // Follows the damage assignment because it reads the member: 21 * 5 = 105 for 1D, up to 76 * 5
    // = 380 for 4D.
    integrity = damage * 5;
}

ModuleParams MissileWeapon::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("damage", damage);
    p.add("speedfire", speed);
    p.add("temperatureIncr", temperatureIncr);
    p.add("powerDraw", powerDraw);
    p.add("fullAmmo", fullAmmo);
    // Scaled for display only: the stored 25 is listed as 2500, while bulletSpeed is listed as
    // stored.
    p.add("weaponrange", weaponrange * 100);
    p.add("bulletSpeed", bulletSpeed);
    return p;
}

void MissileWeapon::CreateEntries() {
    // The size is given twice, as the grid position and as mClass near the end, and the two must
    // agree. In order: damage 21, speed 0.5, heat step 0.2, draw 0.4, power 0.3, mass 2,
    // ammunition 16, size 1, cost 32000.
    grid.put(1, 'D', adopt(std::make_unique<MissileWeapon>(Key{}, "1D", ModuleGrade::GradeD, 21, 0.5, 0.2, 0.4, 0.3, 2, 16, 1, 32000)));
    grid.put(2, 'D', adopt(std::make_unique<MissileWeapon>(Key{}, "2D", ModuleGrade::GradeD, 32, 0.5, 0.3, 0.8, 0.63, 6, 32, 2, 230000)));
    grid.put(3, 'D', adopt(std::make_unique<MissileWeapon>(Key{}, "3D", ModuleGrade::GradeD, 50, 0.5, 0.4, 1.2, 0.92, 14, 48, 3, 935000)));
    grid.put(4, 'D', adopt(std::make_unique<MissileWeapon>(Key{}, "4D", ModuleGrade::GradeD, 76, 0.5, 0.5, 1.5, 1.3, 32, 64, 4, 1570000)));
}

void MissileWeapon::ClearEntries() {
    grid.clear();
}
