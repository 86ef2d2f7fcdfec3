#include "system/modules/GaussWeapon.h"

#include <memory>

#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

const GaussWeapon* GaussWeapon::SecondD = nullptr;
const GaussWeapon* GaussWeapon::ThirdD = nullptr;
const GaussWeapon* GaussWeapon::FourD = nullptr;

GaussWeapon::GaussWeapon(Key,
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
    : BaseModule(code, ModuleSubType::GaussWeapon, ModuleType::Weapon, grade_) {
    damage = damage_;
    speed = speed_;
    temperatureIncr = temperatureIncr_;
    powerDraw = powerDraw_;
    power = power_;
    mass = mass_;
    mClass = mClass_;
    cost(cost_);
    integrity = damage * 4;
    weaponrange = 16;
    bulletSpeed = 3000;
}

ModuleParams GaussWeapon::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("damage", damage);
    p.add("speedfire", speed);
    p.add("temperatureIncr", temperatureIncr);
    p.add("powerDraw", powerDraw);
    p.add("weaponrange", weaponrange * 100);
    p.add("bulletSpeed", bulletSpeed);
    return p;
}

void GaussWeapon::CreateEntries() {
    SecondD = adopt(std::make_unique<GaussWeapon>(Key{}, "2D", ModuleGrade::GradeD, 30, 1, 2, 2, 1, 4, 2, 70000));
    ThirdD = adopt(std::make_unique<GaussWeapon>(Key{}, "3D", ModuleGrade::GradeD, 60, 0.8, 3, 4, 1.6, 8, 3, 320000));
    FourD = adopt(std::make_unique<GaussWeapon>(Key{}, "4D", ModuleGrade::GradeD, 90, 0.75, 4, 7, 2.5, 16, 4, 830450));
}

void GaussWeapon::ClearEntries() {
    SecondD = nullptr;
    ThirdD = nullptr;
    FourD = nullptr;
}
