#include "system/modules/RepairModule.h"

#include <memory>

#include "engine/Convert.h"
#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

const RepairModule* RepairModule::FirstD = nullptr;
const RepairModule* RepairModule::FirstA = nullptr;
const RepairModule* RepairModule::ThirdD = nullptr;
const RepairModule* RepairModule::ThirdA = nullptr;
const RepairModule* RepairModule::FiveD = nullptr;
const RepairModule* RepairModule::FiveA = nullptr;
const RepairModule* RepairModule::SixD = nullptr;
const RepairModule* RepairModule::SixA = nullptr;

RepairModule::RepairModule(Key,
                           const std::string& code,
                           const ModuleGrade& grade_,
                           double mClass_,
                           double power_,
                           double repairMaterials_,
                           double repairPerOneMaterial_,
                           int32_t cost_,
                           int32_t integrity_)
    : BaseModule(code, ModuleSubType::RepairModule, ModuleType::Optional, grade_) {
    mClass = engine::toInt32(mClass_);
    power = power_;
    repairMaterials = engine::toInt32(repairMaterials_);
    fullAmmo = repairMaterials;
    repairPerOneMaterial = repairPerOneMaterial_;
    cost(cost_);
    integrity = integrity_;
    switchable = true;
    singleton = true;
    ammoCost = 1;
}

ModuleParams RepairModule::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("repairMaterials", repairMaterials);
    p.add("repairPerOneMaterial", repairPerOneMaterial);
    return p;
}

void RepairModule::CreateEntries() {
    FirstD = adopt(std::make_unique<RepairModule>(Key{}, "1D", ModuleGrade::GradeD, 1, 0.72, 900, 0.016, 30000, 24));
    FirstA = adopt(std::make_unique<RepairModule>(Key{}, "1A", ModuleGrade::GradeA, 1, 1.26, 1100, 0.028, 810000, 46));
    ThirdD = adopt(std::make_unique<RepairModule>(Key{}, "3D", ModuleGrade::GradeD, 3, 1.08, 3200, 0.016, 95000, 38));
    ThirdA = adopt(std::make_unique<RepairModule>(Key{}, "3A", ModuleGrade::GradeA, 3, 1.89, 4000, 0.028, 2570990, 74));
    FiveD = adopt(std::make_unique<RepairModule>(Key{}, "5D", ModuleGrade::GradeD, 5, 1.56, 5500, 0.016, 310890, 58));
    FiveA = adopt(std::make_unique<RepairModule>(Key{}, "5A", ModuleGrade::GradeA, 5, 2.73, 6700, 0.028, 7950780, 110));
    SixD = adopt(std::make_unique<RepairModule>(Key{}, "6D", ModuleGrade::GradeD, 6, 2.45, 8100, 0.016, 720450, 96));
    SixA = adopt(std::make_unique<RepairModule>(Key{}, "6A", ModuleGrade::GradeA, 6, 3.53, 9200, 0.028, 16780934, 180));
}

void RepairModule::ClearEntries() {
    FirstD = nullptr;
    FirstA = nullptr;
    ThirdD = nullptr;
    ThirdA = nullptr;
    FiveD = nullptr;
    FiveA = nullptr;
    SixD = nullptr;
    SixA = nullptr;
}
