#include "system/modules/PowerDistributor.h"

#include <memory>

#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

const PowerDistributor* PowerDistributor::FirstE = nullptr;
const PowerDistributor* PowerDistributor::FirstD = nullptr;
const PowerDistributor* PowerDistributor::FirstC = nullptr;
const PowerDistributor* PowerDistributor::FirstB = nullptr;
const PowerDistributor* PowerDistributor::FirstA = nullptr;
const PowerDistributor* PowerDistributor::SecondE = nullptr;
const PowerDistributor* PowerDistributor::SecondD = nullptr;
const PowerDistributor* PowerDistributor::SecondC = nullptr;
const PowerDistributor* PowerDistributor::SecondB = nullptr;
const PowerDistributor* PowerDistributor::SecondA = nullptr;
const PowerDistributor* PowerDistributor::ThirdE = nullptr;
const PowerDistributor* PowerDistributor::ThirdD = nullptr;
const PowerDistributor* PowerDistributor::ThirdC = nullptr;
const PowerDistributor* PowerDistributor::ThirdB = nullptr;
const PowerDistributor* PowerDistributor::ThirdA = nullptr;
const PowerDistributor* PowerDistributor::FourE = nullptr;
const PowerDistributor* PowerDistributor::FourD = nullptr;
const PowerDistributor* PowerDistributor::FourC = nullptr;
const PowerDistributor* PowerDistributor::FourB = nullptr;
const PowerDistributor* PowerDistributor::FourA = nullptr;
const PowerDistributor* PowerDistributor::FiveE = nullptr;
const PowerDistributor* PowerDistributor::FiveD = nullptr;
const PowerDistributor* PowerDistributor::FiveC = nullptr;
const PowerDistributor* PowerDistributor::FiveB = nullptr;
const PowerDistributor* PowerDistributor::FiveA = nullptr;
const PowerDistributor* PowerDistributor::SixE = nullptr;
const PowerDistributor* PowerDistributor::SixD = nullptr;
const PowerDistributor* PowerDistributor::SixC = nullptr;
const PowerDistributor* PowerDistributor::SixB = nullptr;
const PowerDistributor* PowerDistributor::SixA = nullptr;
const PowerDistributor* PowerDistributor::SevenE = nullptr;
const PowerDistributor* PowerDistributor::SevenD = nullptr;
const PowerDistributor* PowerDistributor::SevenC = nullptr;
const PowerDistributor* PowerDistributor::SevenB = nullptr;
const PowerDistributor* PowerDistributor::SevenA = nullptr;
const PowerDistributor* PowerDistributor::EightE = nullptr;
const PowerDistributor* PowerDistributor::EightD = nullptr;
const PowerDistributor* PowerDistributor::EightC = nullptr;
const PowerDistributor* PowerDistributor::EightB = nullptr;
const PowerDistributor* PowerDistributor::EightA = nullptr;

PowerDistributor::PowerDistributor(Key,
                                   const std::string& code,
                                   const ModuleGrade& grade_,
                                   int32_t mClass_,
                                   double mass_,
                                   double power_,
                                   double powerCapacityWep_,
                                   double powerDistWep_,
                                   double powerCapacityEng_,
                                   double powerDistEng_,
                                   double powerCapacitySys_,
                                   double powerDistSys_,
                                   int32_t cost_)
    : BaseModule(code, ModuleSubType::PowerDistributor, ModuleType::MainModule, grade_) {
    mClass = mClass_;
    power = power_;
    mass = mass_;
    powerCapacityWep = powerCapacityWep_;
    powerDistWep = powerDistWep_;
    powerCapacityEng = powerCapacityEng_;
    powerDistEng = powerDistEng_;
    powerCapacitySys = powerCapacitySys_;
    powerDistSys = powerDistSys_;
    cost(cost_);
    integrity = power * 15;
    singleton = true;
}

ModuleParams PowerDistributor::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("powerDistWep", powerDistWep);
    p.add("powerDistSys", powerDistSys);
    p.add("powerDistEng", powerDistEng);
    p.add("powerCapacityWep", powerCapacityWep);
    p.add("powerCapacitySys", powerCapacitySys);
    p.add("powerCapacityEng", powerCapacityEng);
    return p;
}

void PowerDistributor::CreateEntries() {
    FirstE = adopt(std::make_unique<PowerDistributor>(Key{}, "1E", ModuleGrade::GradeE, 1, 1.3, 0.32, 10, 1.2, 8, 0.4, 8, 0.4, 517));
    FirstD = adopt(std::make_unique<PowerDistributor>(Key{}, "1D", ModuleGrade::GradeD, 1, 0.5, 0.36, 11, 1.4, 9, 0.5, 9, 0.5, 1294));
    FirstC = adopt(std::make_unique<PowerDistributor>(Key{}, "1C", ModuleGrade::GradeC, 1, 1.3, 0.4, 12, 1.5, 10, 0.5, 10, 0.5, 3231));
    FirstB = adopt(std::make_unique<PowerDistributor>(Key{}, "1B", ModuleGrade::GradeB, 1, 2, 0.44, 13, 1.7, 11, 0.6, 11, 0.6, 8078));
    FirstA = adopt(std::make_unique<PowerDistributor>(Key{}, "1A", ModuleGrade::GradeA, 1, 1.3, 0.48, 14, 1.8, 12, 0.6, 12, 0.6, 20195));
    SecondE = adopt(std::make_unique<PowerDistributor>(Key{}, "2E", ModuleGrade::GradeE, 2, 2.5, 0.36, 12, 1.4, 10, 0.6, 10, 0.6, 1449));
    SecondD = adopt(std::make_unique<PowerDistributor>(Key{}, "2D", ModuleGrade::GradeD, 2, 1, 0.41, 14, 1.6, 11, 0.7, 11, 0.7, 3617));
    SecondC = adopt(std::make_unique<PowerDistributor>(Key{}, "2C", ModuleGrade::GradeC, 2, 2.5, 0.45, 15, 1.8, 12, 0.7, 12, 0.7, 9048));
    SecondB = adopt(std::make_unique<PowerDistributor>(Key{}, "2B", ModuleGrade::GradeB, 2, 4, 0.5, 17, 2, 13, 0.8, 13, 0.8, 22619));
    SecondA = adopt(std::make_unique<PowerDistributor>(Key{}, "2A", ModuleGrade::GradeA, 2, 2.5, 0.54, 18, 2.2, 14, 0.8, 14, 0.8, 56780));
    ThirdE = adopt(std::make_unique<PowerDistributor>(Key{}, "3E", ModuleGrade::GradeE, 3, 5, 0.4, 16, 1.8, 12, 0.9, 12, 0.9, 4053));
    ThirdD = adopt(std::make_unique<PowerDistributor>(Key{}, "3D", ModuleGrade::GradeD, 3, 2, 0.45, 18, 2.1, 14, 1, 14, 1, 10567));
    ThirdC = adopt(std::make_unique<PowerDistributor>(Key{}, "3C", ModuleGrade::GradeC, 3, 5, 0.5, 20, 2.3, 15, 1.1, 15, 1.1, 25569));
    ThirdB = adopt(std::make_unique<PowerDistributor>(Key{}, "3B", ModuleGrade::GradeB, 3, 8, 0.55, 22, 2.5, 17, 1.2, 17, 1.2, 63345));
    ThirdA = adopt(std::make_unique<PowerDistributor>(Key{}, "3A", ModuleGrade::GradeA, 3, 5, 0.6, 24, 2.8, 18, 1.3, 18, 1.3, 158990));
    FourE = adopt(std::make_unique<PowerDistributor>(Key{}, "4E", ModuleGrade::GradeE, 4, 10, 0.45, 22, 2.3, 15, 1.3, 15, 1.3, 11300));
    FourD = adopt(std::make_unique<PowerDistributor>(Key{}, "4D", ModuleGrade::GradeD, 4, 4, 0.5, 24, 2.6, 17, 1.4, 17, 1.4, 28767));
    FourC = adopt(std::make_unique<PowerDistributor>(Key{}, "4C", ModuleGrade::GradeC, 4, 10, 0.56, 27, 2.9, 19, 1.6, 19, 1.6, 70900));
    FourB = adopt(std::make_unique<PowerDistributor>(Key{}, "4B", ModuleGrade::GradeB, 4, 16, 0.62, 30, 3.2, 21, 1.8, 21, 1.8, 177890));
    FourA = adopt(std::make_unique<PowerDistributor>(Key{}, "4A", ModuleGrade::GradeA, 4, 10, 0.67, 32, 3.5, 23, 1.9, 23, 1.9, 443560));
    FiveE = adopt(std::make_unique<PowerDistributor>(Key{}, "5E", ModuleGrade::GradeE, 5, 20, 0.5, 27, 2.9, 19, 1.7, 19, 1.7, 31980));
    FiveD = adopt(std::make_unique<PowerDistributor>(Key{}, "5D", ModuleGrade::GradeD, 5, 8, 0.56, 31, 3.2, 22, 1.9, 22, 1.9, 79450));
    FiveC = adopt(std::make_unique<PowerDistributor>(Key{}, "5C", ModuleGrade::GradeC, 5, 20, 0.62, 34, 3.6, 24, 2.1, 24, 2.1, 198340));
    FiveB = adopt(std::make_unique<PowerDistributor>(Key{}, "5B", ModuleGrade::GradeB, 5, 32, 0.68, 37, 4, 26, 2.3, 26, 2.3, 496789));
    FiveA = adopt(std::make_unique<PowerDistributor>(Key{}, "5A", ModuleGrade::GradeA, 5, 20, 0.74, 41, 4.3, 29, 2.5, 29, 2.5, 1241590));
    SixE = adopt(std::make_unique<PowerDistributor>(Key{}, "6E", ModuleGrade::GradeE, 6, 40, 0.54, 34, 3.4, 23, 2.2, 23, 2.2, 88980));
    SixD = adopt(std::make_unique<PowerDistributor>(Key{}, "6D", ModuleGrade::GradeD, 6, 16, 0.61, 38, 3.9, 26, 2.4, 26, 2.4, 222567));
    SixC = adopt(std::make_unique<PowerDistributor>(Key{}, "6C", ModuleGrade::GradeC, 6, 40, 0.68, 42, 4.3, 29, 2.7, 29, 2.7, 556890));
    SixB = adopt(std::make_unique<PowerDistributor>(Key{}, "6B", ModuleGrade::GradeB, 6, 64, 0.75, 46, 4.7, 32, 3, 32, 3, 1390000));
    SixA = adopt(std::make_unique<PowerDistributor>(Key{}, "6A", ModuleGrade::GradeA, 6, 40, 0.82, 50, 5.2, 35, 3.2, 35, 3.2, 3475690));
    SevenE = adopt(std::make_unique<PowerDistributor>(Key{}, "7E", ModuleGrade::GradeE, 7, 80, 0.59, 41, 4.1, 27, 2.6, 27, 2.6, 249995));
    SevenD = adopt(std::make_unique<PowerDistributor>(Key{}, "7D", ModuleGrade::GradeD, 7, 32, 0.67, 46, 4.6, 31, 3, 31, 3, 622878));
    SevenC = adopt(std::make_unique<PowerDistributor>(Key{}, "7C", ModuleGrade::GradeC, 7, 80, 0.74, 51, 5.1, 34, 3.3, 34, 3.3, 1557890));
    SevenB = adopt(std::make_unique<PowerDistributor>(Key{}, "7B", ModuleGrade::GradeB, 7, 128, 0.81, 56, 5.6, 37, 3.6, 37, 3.6, 3892980));
    SevenA = adopt(std::make_unique<PowerDistributor>(Key{}, "7A", ModuleGrade::GradeA, 7, 80, 0.89, 61, 6.1, 41, 4, 41, 4, 9732010));
    EightE = adopt(std::make_unique<PowerDistributor>(Key{}, "8E", ModuleGrade::GradeE, 8, 160, 0.64, 48, 4.8, 32, 3.2, 32, 3.2, 697890));
    EightD = adopt(std::make_unique<PowerDistributor>(Key{}, "8D", ModuleGrade::GradeD, 8, 64, 0.72, 54, 5.4, 36, 3.6, 36, 3.6, 1743560));
    EightC = adopt(std::make_unique<PowerDistributor>(Key{}, "8C", ModuleGrade::GradeC, 8, 160, 0.8, 60, 6, 40, 4, 40, 4, 4359800));
    EightB = adopt(std::make_unique<PowerDistributor>(Key{}, "8B", ModuleGrade::GradeB, 8, 256, 0.88, 66, 6.6, 44, 4.4, 44, 4.4, 10899500));
    EightA = adopt(std::make_unique<PowerDistributor>(Key{}, "8A", ModuleGrade::GradeA, 8, 160, 0.96, 72, 7.2, 48, 4.8, 48, 4.8, 27249750));
}

void PowerDistributor::ClearEntries() {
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
    SevenE = nullptr;
    SevenD = nullptr;
    SevenC = nullptr;
    SevenB = nullptr;
    SevenA = nullptr;
    EightE = nullptr;
    EightD = nullptr;
    EightC = nullptr;
    EightB = nullptr;
    EightA = nullptr;
}
