#include "system/modules/RailgunWeapon.h"

#include <memory>

#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

const RailgunWeapon* RailgunWeapon::SecondD = nullptr;
const RailgunWeapon* RailgunWeapon::ThirdD = nullptr;
const RailgunWeapon* RailgunWeapon::FourD = nullptr;
const RailgunWeapon* RailgunWeapon::FiveD = nullptr;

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
    integrity = damage * 4;
    weaponrange = 20;
    bulletSpeed = 1000;
    ammoCost = 10;
    fullAmmo = 200;
}

ModuleParams RailgunWeapon::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("damage", damage);
    p.add("speedfire", speed);
    p.add("temperatureIncr", temperatureIncr);
    p.add("powerDraw", powerDraw);
    p.add("weaponrange", weaponrange * 100);
    p.add("bulletSpeed", bulletSpeed);
    return p;
}

void RailgunWeapon::CreateEntries() {
    SecondD = adopt(std::make_unique<RailgunWeapon>(Key{}, "2D", ModuleGrade::GradeD, 30, 0.8, 2.5, 1.7, 1.2, 4, 2, 48900));
    ThirdD = adopt(std::make_unique<RailgunWeapon>(Key{}, "3D", ModuleGrade::GradeD, 46, 0.7, 3.5, 2.3, 2, 8, 3, 310500));
    FourD = adopt(std::make_unique<RailgunWeapon>(Key{}, "4D", ModuleGrade::GradeD, 75, 0.6, 4.5, 2.9, 2.5, 16, 4, 750130));
    FiveD = adopt(std::make_unique<RailgunWeapon>(Key{}, "5D", ModuleGrade::GradeD, 200, 0.5, 5, 3.5, 3, 32, 5, 1200130));
}

void RailgunWeapon::ClearEntries() {
    SecondD = nullptr;
    ThirdD = nullptr;
    FourD = nullptr;
    FiveD = nullptr;
}
