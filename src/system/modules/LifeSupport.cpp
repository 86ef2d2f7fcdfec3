#include "system/modules/LifeSupport.h"

#include <memory>

#include "engine/Convert.h"
#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

const LifeSupport* LifeSupport::FirstE = nullptr;
const LifeSupport* LifeSupport::FirstD = nullptr;
const LifeSupport* LifeSupport::FirstC = nullptr;
const LifeSupport* LifeSupport::FirstB = nullptr;
const LifeSupport* LifeSupport::FirstA = nullptr;
const LifeSupport* LifeSupport::SecondE = nullptr;
const LifeSupport* LifeSupport::SecondD = nullptr;
const LifeSupport* LifeSupport::SecondC = nullptr;
const LifeSupport* LifeSupport::SecondB = nullptr;
const LifeSupport* LifeSupport::SecondA = nullptr;
const LifeSupport* LifeSupport::ThirdE = nullptr;
const LifeSupport* LifeSupport::ThirdD = nullptr;
const LifeSupport* LifeSupport::ThirdC = nullptr;
const LifeSupport* LifeSupport::ThirdB = nullptr;
const LifeSupport* LifeSupport::ThirdA = nullptr;
const LifeSupport* LifeSupport::FourE = nullptr;
const LifeSupport* LifeSupport::FourD = nullptr;
const LifeSupport* LifeSupport::FourC = nullptr;
const LifeSupport* LifeSupport::FourB = nullptr;
const LifeSupport* LifeSupport::FourA = nullptr;
const LifeSupport* LifeSupport::FiveE = nullptr;
const LifeSupport* LifeSupport::FiveD = nullptr;
const LifeSupport* LifeSupport::FiveC = nullptr;
const LifeSupport* LifeSupport::FiveB = nullptr;
const LifeSupport* LifeSupport::FiveA = nullptr;
const LifeSupport* LifeSupport::SixE = nullptr;
const LifeSupport* LifeSupport::SixD = nullptr;
const LifeSupport* LifeSupport::SixC = nullptr;
const LifeSupport* LifeSupport::SixB = nullptr;
const LifeSupport* LifeSupport::SixA = nullptr;

LifeSupport::LifeSupport(Key,
                         const std::string& code,
                         const ModuleGrade& grade_,
                         double mClass_,
                         double mass_,
                         double power_,
                         double timeSec_,
                         int32_t cost_)
    : BaseModule(code, ModuleSubType::LifeSupport, ModuleType::MainModule, grade_) {
    mClass = engine::toInt32(mClass_);
    mass = mass_;
    power = power_;
    timeSec = timeSec_;
    fullAmmo = engine::toInt32(timeSec_);
    ammoCost = 1;
    cost(cost_);
    integrity = ((mClass_ - 1) / 10 + power_) * 100;
    singleton = true;
}

ModuleParams LifeSupport::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("timeSec", timeSec);
    return p;
}

void LifeSupport::CreateEntries() {
    FirstE = adopt(std::make_unique<LifeSupport>(Key{}, "1E", ModuleGrade::GradeE, 1, 1.3, 0.32, 300, 517));
    FirstD = adopt(std::make_unique<LifeSupport>(Key{}, "1D", ModuleGrade::GradeD, 1, 0.5, 0.36, 450, 1300));
    FirstC = adopt(std::make_unique<LifeSupport>(Key{}, "1C", ModuleGrade::GradeC, 1, 1.3, 0.4, 600, 3210));
    FirstB = adopt(std::make_unique<LifeSupport>(Key{}, "1B", ModuleGrade::GradeB, 1, 2, 0.44, 900, 8120));
    FirstA = adopt(std::make_unique<LifeSupport>(Key{}, "1A", ModuleGrade::GradeA, 1, 1.3, 0.48, 1500, 20150));
    SecondE = adopt(std::make_unique<LifeSupport>(Key{}, "2E", ModuleGrade::GradeE, 2, 2.5, 0.37, 300, 1456));
    SecondD = adopt(std::make_unique<LifeSupport>(Key{}, "2D", ModuleGrade::GradeD, 2, 1, 0.41, 450, 3620));
    SecondC = adopt(std::make_unique<LifeSupport>(Key{}, "2C", ModuleGrade::GradeC, 2, 2.5, 0.46, 600, 9054));
    SecondB = adopt(std::make_unique<LifeSupport>(Key{}, "2B", ModuleGrade::GradeB, 2, 4, 0.451, 900, 22712));
    SecondA = adopt(std::make_unique<LifeSupport>(Key{}, "2A", ModuleGrade::GradeA, 2, 2.5, 0.55, 1500, 56643));
    ThirdE = adopt(std::make_unique<LifeSupport>(Key{}, "3E", ModuleGrade::GradeE, 3, 5, 0.42, 300, 4073));
    ThirdD = adopt(std::make_unique<LifeSupport>(Key{}, "3D", ModuleGrade::GradeD, 3, 2, 0.48, 450, 10213));
    ThirdC = adopt(std::make_unique<LifeSupport>(Key{}, "3C", ModuleGrade::GradeC, 3, 5, 0.53, 600, 25320));
    ThirdB = adopt(std::make_unique<LifeSupport>(Key{}, "3B", ModuleGrade::GradeB, 3, 8, 0.58, 900, 64271));
    ThirdA = adopt(std::make_unique<LifeSupport>(Key{}, "3A", ModuleGrade::GradeA, 3, 5, 0.64, 1500, 158721));
    FourE = adopt(std::make_unique<LifeSupport>(Key{}, "4E", ModuleGrade::GradeE, 4, 10, 0.5, 300, 11342));
    FourD = adopt(std::make_unique<LifeSupport>(Key{}, "4D", ModuleGrade::GradeD, 4, 4, 0.56, 450, 28534));
    FourC = adopt(std::make_unique<LifeSupport>(Key{}, "4C", ModuleGrade::GradeC, 4, 10, 0.62, 600, 70678));
    FourB = adopt(std::make_unique<LifeSupport>(Key{}, "4B", ModuleGrade::GradeB, 4, 16, 0.68, 900, 117941));
    FourA = adopt(std::make_unique<LifeSupport>(Key{}, "4A", ModuleGrade::GradeA, 4, 10, 0.74, 1500, 443979));
    FiveE = adopt(std::make_unique<LifeSupport>(Key{}, "5E", ModuleGrade::GradeE, 5, 20, 0.57, 300, 31778));
    FiveD = adopt(std::make_unique<LifeSupport>(Key{}, "5D", ModuleGrade::GradeD, 5, 8, 0.64, 450, 79678));
    FiveC = adopt(std::make_unique<LifeSupport>(Key{}, "5C", ModuleGrade::GradeC, 5, 20, 0.71, 600, 198731));
    FiveB = adopt(std::make_unique<LifeSupport>(Key{}, "5B", ModuleGrade::GradeB, 5, 32, 0.78, 900, 496735));
    FiveA = adopt(std::make_unique<LifeSupport>(Key{}, "5A", ModuleGrade::GradeA, 5, 20, 0.85, 1500, 1241871));
    SixE = adopt(std::make_unique<LifeSupport>(Key{}, "6E", ModuleGrade::GradeE, 6, 40, 0.62, 300, 82300));
    SixD = adopt(std::make_unique<LifeSupport>(Key{}, "6D", ModuleGrade::GradeD, 6, 16, 0.72, 450, 170500));
    SixC = adopt(std::make_unique<LifeSupport>(Key{}, "6C", ModuleGrade::GradeC, 6, 40, 0.81, 600, 380937));
    SixB = adopt(std::make_unique<LifeSupport>(Key{}, "6B", ModuleGrade::GradeB, 6, 64, 0.89, 900, 930450));
    SixA = adopt(std::make_unique<LifeSupport>(Key{}, "6A", ModuleGrade::GradeA, 6, 40, 0.97, 1500, 2890750));
}

void LifeSupport::ClearEntries() {
    FirstE = nullptr;
    FirstD = nullptr;
    FirstC = nullptr;
    FirstB = nullptr;
    FirstA = nullptr;
    SecondE = nullptr;
    SecondD = nullptr;
    SecondC = nullptr;
    SecondB = nullptr;
    SecondA = nullptr;
    ThirdE = nullptr;
    ThirdD = nullptr;
    ThirdC = nullptr;
    ThirdB = nullptr;
    ThirdA = nullptr;
    FourE = nullptr;
    FourD = nullptr;
    FourC = nullptr;
    FourB = nullptr;
    FourA = nullptr;
    FiveE = nullptr;
    FiveD = nullptr;
    FiveC = nullptr;
    FiveB = nullptr;
    FiveA = nullptr;
    SixE = nullptr;
    SixD = nullptr;
    SixC = nullptr;
    SixB = nullptr;
    SixA = nullptr;
}
