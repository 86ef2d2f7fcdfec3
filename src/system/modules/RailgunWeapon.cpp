/*
 * Builds the railgun catalogue: one D grade entry for each size from 2 to 5, reached through the
 * grid or the four names bound to its cells. The constructor mixes table figures with values
 * common to every railgun, and GetParams adds the weapon figures to the base parameters. The cells
 * are filled by CreateEntries and emptied by ClearEntries.
 */
#include "system/modules/RailgunWeapon.h"

#include <memory>

#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

ModuleGrid<RailgunWeapon> RailgunWeapon::grid;
constinit const RailgunWeapon* const& RailgunWeapon::SecondD = grid.cell(2, 'D');
constinit const RailgunWeapon* const& RailgunWeapon::ThirdD = grid.cell(3, 'D');
constinit const RailgunWeapon* const& RailgunWeapon::FourD = grid.cell(4, 'D');
constinit const RailgunWeapon* const& RailgunWeapon::FiveD = grid.cell(5, 'D');

RailgunWeapon::RailgunWeapon(Key,
                             const std::string& code,
                             const ModuleGrade& grade_,
                             double damage_,
                             double speed_,
                             double temperatureIncr_,
                             double powerDraw_,
                             double power_,
                             double mass_,
                             int32_t mClass_,
                             int32_t cost_)
    : BaseModule(code, ModuleSubType::RailgunWeapon, ModuleType::Weapon, grade_) {
    damage = damage_;
    speed = speed_;
    temperatureIncr = temperatureIncr_;
    powerDraw = powerDraw_;
    power = power_;
    mass = mass_;
    mClass = mClass_;
    cost(cost_);
    // Depends on damage being set above: 30 gives 120 for a 2D and 200 gives 800 for a 5D.
    integrity = damage * 4;
    weaponrange = 20;
    bulletSpeed = 1000;
    ammoCost = 10;
    // The store is the same for every size, so a larger gun gains damage per shot but no extra
    // shots.
    fullAmmo = 200;
}

ModuleParams RailgunWeapon::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("damage", damage);
    p.add("speedfire", speed);
    p.add("temperatureIncr", temperatureIncr);
    p.add("powerDraw", powerDraw);
    // Scaled by 100 for the report only: the stored 20 appears as 2000.
    p.add("weaponrange", weaponrange * 100);
    p.add("bulletSpeed", bulletSpeed);
    return p;
}

// As size grows, damage rises from 30 to 200 while speed falls from 0.8 to 0.5.
void RailgunWeapon::CreateEntries() {
    grid.put(2, 'D', adopt(std::make_unique<RailgunWeapon>(Key{}, "2D", ModuleGrade::GradeD, 30, 0.8, 2.5, 1.7, 1.2, 4, 2, 48900)));
    grid.put(3, 'D', adopt(std::make_unique<RailgunWeapon>(Key{}, "3D", ModuleGrade::GradeD, 46, 0.7, 3.5, 2.3, 2, 8, 3, 310500)));
    grid.put(4, 'D', adopt(std::make_unique<RailgunWeapon>(Key{}, "4D", ModuleGrade::GradeD, 75, 0.6, 4.5, 2.9, 2.5, 16, 4, 750130)));
    grid.put(5, 'D', adopt(std::make_unique<RailgunWeapon>(Key{}, "5D", ModuleGrade::GradeD, 200, 0.5, 5, 3.5, 3, 32, 5, 1200130)));
}

void RailgunWeapon::ClearEntries() {
    grid.clear();
}
