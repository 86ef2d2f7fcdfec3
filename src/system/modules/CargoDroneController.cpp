#include "system/modules/CargoDroneController.h"

#include <memory>

#include "engine/Convert.h"
#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

const CargoDroneController* CargoDroneController::FirstE = nullptr;
const CargoDroneController* CargoDroneController::FirstD = nullptr;
const CargoDroneController* CargoDroneController::ThirdE = nullptr;
const CargoDroneController* CargoDroneController::ThirdD = nullptr;
const CargoDroneController* CargoDroneController::FiveE = nullptr;
const CargoDroneController* CargoDroneController::FiveD = nullptr;
const CargoDroneController* CargoDroneController::SevenE = nullptr;
const CargoDroneController* CargoDroneController::SevenD = nullptr;

CargoDroneController::CargoDroneController(Key,
                                           const std::string& code,
                                           const ModuleGrade& grade_,
                                           double power_,
                                           double mass_,
                                           double mClass_,
                                           double fullAmmo_,
                                           double bulletSpeed_,
                                           int32_t cost_)
    : BaseModule(code, ModuleSubType::CargoDroneController, ModuleType::Optional, grade_) {
    power = power_;
    mass = mass_;
    mClass = engine::toInt32(mClass_);
    fullAmmo = engine::toInt32(fullAmmo_);
    bulletSpeed = bulletSpeed_;
    cost(cost_);
    integrity = power * 20;
    ammoCost = 1;
    singleton = true;
}

ModuleParams CargoDroneController::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("dronesCount", fullAmmo);
    p.add("droneSpeed", bulletSpeed);
    return p;
}

void CargoDroneController::CreateEntries() {
    FirstE = adopt(std::make_unique<CargoDroneController>(Key{}, "1E", ModuleGrade::GradeE, 0.14, 1, 1, 1, 15, 600));
    FirstD = adopt(std::make_unique<CargoDroneController>(Key{}, "1D", ModuleGrade::GradeD, 0.18, 0.75, 1, 1, 20, 1200));
    ThirdE = adopt(std::make_unique<CargoDroneController>(Key{}, "3E", ModuleGrade::GradeE, 0.2, 2, 3, 2, 15, 5500));
    ThirdD = adopt(std::make_unique<CargoDroneController>(Key{}, "3D", ModuleGrade::GradeD, 0.27, 1.5, 3, 2, 20, 11000));
    FiveE = adopt(std::make_unique<CargoDroneController>(Key{}, "5E", ModuleGrade::GradeE, 0.3, 8, 5, 3, 15, 45000));
    FiveD = adopt(std::make_unique<CargoDroneController>(Key{}, "5D", ModuleGrade::GradeD, 0.42, 6, 5, 3, 20, 89000));
    SevenE = adopt(std::make_unique<CargoDroneController>(Key{}, "7E", ModuleGrade::GradeE, 0.45, 32, 7, 4, 15, 425000));
    SevenD = adopt(std::make_unique<CargoDroneController>(Key{}, "7D", ModuleGrade::GradeD, 0.58, 24, 7, 4, 20, 789000));
}

void CargoDroneController::ClearEntries() {
    FirstE = nullptr;
    FirstD = nullptr;
    ThirdE = nullptr;
    ThirdD = nullptr;
    FiveE = nullptr;
    FiveD = nullptr;
    SevenE = nullptr;
    SevenD = nullptr;
}
