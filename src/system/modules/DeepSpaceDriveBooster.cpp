#include "system/modules/DeepSpaceDriveBooster.h"

#include <memory>

#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

const DeepSpaceDriveBooster* DeepSpaceDriveBooster::ThirdC = nullptr;
const DeepSpaceDriveBooster* DeepSpaceDriveBooster::FourC = nullptr;
const DeepSpaceDriveBooster* DeepSpaceDriveBooster::FiveC = nullptr;

DeepSpaceDriveBooster::DeepSpaceDriveBooster(Key,
                                             const std::string& code,
                                             const ModuleGrade& grade_,
                                             double mass_,
                                             double power_,
                                             int32_t mClass_,
                                             double jumpRange_,
                                             int32_t cost_,
                                             bool isDebug_)
    : BaseModule(code, ModuleSubType::DeepSpaceDriveBooster, ModuleType::Optional, grade_) {
    mass = mass_;
    power = power_;
    mClass = mClass_;
    cost(cost_);
    jumpRange = isDebug_ ? jumpRange_ + 500 : jumpRange_;
    integrity = (mClass_ / 10.0 + power_) * 80;
    singleton = true;
}

ModuleParams DeepSpaceDriveBooster::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("jumpRange", jumpRange);
    return p;
}

void DeepSpaceDriveBooster::CreateEntries(bool isDebug) {
    ThirdC = adopt(std::make_unique<DeepSpaceDriveBooster>(Key{}, "3C", ModuleGrade::GradeC, 1.3, 1.27, 3, 7.75, 1800560, isDebug));
    FourC = adopt(std::make_unique<DeepSpaceDriveBooster>(Key{}, "4C", ModuleGrade::GradeC, 1.3, 1.65, 4, 9.25, 3240890, isDebug));
    FiveC = adopt(std::make_unique<DeepSpaceDriveBooster>(Key{}, "5C", ModuleGrade::GradeC, 1.3, 2.14, 5, 10.5, 7850730, isDebug));
}

void DeepSpaceDriveBooster::ClearEntries() {
    ThirdC = nullptr;
    FourC = nullptr;
    FiveC = nullptr;
}
