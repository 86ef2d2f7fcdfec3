#include "system/modules/HullReinforcement.h"

#include <memory>

#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

const HullReinforcement* HullReinforcement::FirstE = nullptr;
const HullReinforcement* HullReinforcement::FirstD = nullptr;
const HullReinforcement* HullReinforcement::SecondE = nullptr;
const HullReinforcement* HullReinforcement::SecondD = nullptr;
const HullReinforcement* HullReinforcement::ThirdE = nullptr;
const HullReinforcement* HullReinforcement::ThirdD = nullptr;
const HullReinforcement* HullReinforcement::FourE = nullptr;
const HullReinforcement* HullReinforcement::FourD = nullptr;
const HullReinforcement* HullReinforcement::FiveE = nullptr;
const HullReinforcement* HullReinforcement::FiveD = nullptr;

HullReinforcement::HullReinforcement(Key,
                                     const std::string& code,
                                     const ModuleGrade& grade_,
                                     int32_t mClass_,
                                     double mass_,
                                     int32_t hull_,
                                     int32_t cost_)
    : BaseModule(code, ModuleSubType::HullReinforcement, ModuleType::Military, grade_) {
    mClass = mClass_;
    mass = mass_;
    hull = hull_;
    cost(cost_);
    power = 0;
    switchable = false;
}

ModuleParams HullReinforcement::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("hullPoints", hull);
    return p;
}

void HullReinforcement::CreateEntries() {
    FirstE = adopt(std::make_unique<HullReinforcement>(Key{}, "1E", ModuleGrade::GradeE, 1, 2, 80, 5000));
    FirstD = adopt(std::make_unique<HullReinforcement>(Key{}, "1D", ModuleGrade::GradeD, 1, 1, 110, 15000));
    SecondE = adopt(std::make_unique<HullReinforcement>(Key{}, "2E", ModuleGrade::GradeE, 2, 4, 150, 12000));
    SecondD = adopt(std::make_unique<HullReinforcement>(Key{}, "2D", ModuleGrade::GradeD, 2, 2, 190, 36000));
    ThirdE = adopt(std::make_unique<HullReinforcement>(Key{}, "3E", ModuleGrade::GradeE, 3, 8, 230, 28000));
    ThirdD = adopt(std::make_unique<HullReinforcement>(Key{}, "3D", ModuleGrade::GradeD, 3, 4, 260, 84000));
    FourE = adopt(std::make_unique<HullReinforcement>(Key{}, "4E", ModuleGrade::GradeE, 4, 16, 300, 65000));
    FourD = adopt(std::make_unique<HullReinforcement>(Key{}, "4D", ModuleGrade::GradeD, 4, 8, 330, 195000));
    FiveE = adopt(std::make_unique<HullReinforcement>(Key{}, "5E", ModuleGrade::GradeE, 5, 32, 360, 150900));
    FiveD = adopt(std::make_unique<HullReinforcement>(Key{}, "5D", ModuleGrade::GradeD, 5, 16, 390, 430290));
}

void HullReinforcement::ClearEntries() {
    FirstE = nullptr;
    FirstD = nullptr;
    SecondE = nullptr;
    SecondD = nullptr;
    ThirdE = nullptr;
    ThirdD = nullptr;
    FourE = nullptr;
    FourD = nullptr;
    FiveE = nullptr;
    FiveD = nullptr;
}
