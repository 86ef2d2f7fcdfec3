#include "system/modules/FuelScoop.h"

#include <memory>

#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

const FuelScoop* FuelScoop::FirstE = nullptr;
const FuelScoop* FuelScoop::FirstD = nullptr;
const FuelScoop* FuelScoop::FirstC = nullptr;
const FuelScoop* FuelScoop::FirstB = nullptr;
const FuelScoop* FuelScoop::FirstA = nullptr;
const FuelScoop* FuelScoop::SecondE = nullptr;
const FuelScoop* FuelScoop::SecondD = nullptr;
const FuelScoop* FuelScoop::SecondC = nullptr;
const FuelScoop* FuelScoop::SecondB = nullptr;
const FuelScoop* FuelScoop::SecondA = nullptr;
const FuelScoop* FuelScoop::ThirdE = nullptr;
const FuelScoop* FuelScoop::ThirdD = nullptr;
const FuelScoop* FuelScoop::ThirdC = nullptr;
const FuelScoop* FuelScoop::ThirdB = nullptr;
const FuelScoop* FuelScoop::ThirdA = nullptr;
const FuelScoop* FuelScoop::FourE = nullptr;
const FuelScoop* FuelScoop::FourD = nullptr;
const FuelScoop* FuelScoop::FourC = nullptr;
const FuelScoop* FuelScoop::FourB = nullptr;
const FuelScoop* FuelScoop::FourA = nullptr;
const FuelScoop* FuelScoop::FiveE = nullptr;
const FuelScoop* FuelScoop::FiveD = nullptr;
const FuelScoop* FuelScoop::FiveC = nullptr;
const FuelScoop* FuelScoop::FiveB = nullptr;
const FuelScoop* FuelScoop::FiveA = nullptr;
const FuelScoop* FuelScoop::SixE = nullptr;
const FuelScoop* FuelScoop::SixD = nullptr;
const FuelScoop* FuelScoop::SixC = nullptr;
const FuelScoop* FuelScoop::SixB = nullptr;
const FuelScoop* FuelScoop::SixA = nullptr;
const FuelScoop* FuelScoop::SevenE = nullptr;
const FuelScoop* FuelScoop::SevenD = nullptr;
const FuelScoop* FuelScoop::SevenC = nullptr;
const FuelScoop* FuelScoop::SevenB = nullptr;
const FuelScoop* FuelScoop::SevenA = nullptr;
const FuelScoop* FuelScoop::EightE = nullptr;
const FuelScoop* FuelScoop::EightD = nullptr;
const FuelScoop* FuelScoop::EightC = nullptr;
const FuelScoop* FuelScoop::EightB = nullptr;
const FuelScoop* FuelScoop::EightA = nullptr;

FuelScoop::FuelScoop(Key,
                     const std::string& code,
                     const ModuleGrade& grade_,
                     double mass_,
                     double power_,
                     int32_t mClass_,
                     double scoopSpeed_,
                     int32_t cost_)
    : BaseModule(code, ModuleSubType::FuelScoop, ModuleType::Optional, grade_) {
    mass = mass_;
    power = power_;
    mClass = mClass_;
    scoopSpeed = scoopSpeed_;
    cost(cost_);
    integrity = power_ * 20;
    singleton = true;
}

ModuleParams FuelScoop::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("scoopSpeed", scoopSpeed);
    return p;
}

void FuelScoop::CreateEntries() {
    FirstE = adopt(std::make_unique<FuelScoop>(Key{}, "1E", ModuleGrade::GradeE, 0.2, 0.14, 1, 0.018, 310));
    FirstD = adopt(std::make_unique<FuelScoop>(Key{}, "1D", ModuleGrade::GradeD, 0.05, 0.18, 1, 0.024, 1200));
    FirstC = adopt(std::make_unique<FuelScoop>(Key{}, "1C", ModuleGrade::GradeC, 0.1, 0.23, 1, 0.03, 5000));
    FirstB = adopt(std::make_unique<FuelScoop>(Key{}, "1B", ModuleGrade::GradeB, 0.2, 0.28, 1, 0.036, 20500));
    FirstA = adopt(std::make_unique<FuelScoop>(Key{}, "1A", ModuleGrade::GradeA, 0.1, 0.32, 1, 0.042, 82000));
    SecondE = adopt(std::make_unique<FuelScoop>(Key{}, "2E", ModuleGrade::GradeE, 0.4, 0.17, 2, 0.032, 1000));
    SecondD = adopt(std::make_unique<FuelScoop>(Key{}, "2D", ModuleGrade::GradeD, 0.1, 0.22, 2, 0.043, 4400));
    SecondC = adopt(std::make_unique<FuelScoop>(Key{}, "2C", ModuleGrade::GradeC, 0.2, 0.28, 2, 0.054, 17000));
    SecondB = adopt(std::make_unique<FuelScoop>(Key{}, "2B", ModuleGrade::GradeB, 0.4, 0.34, 2, 0.065, 72000));
    SecondA = adopt(std::make_unique<FuelScoop>(Key{}, "2A", ModuleGrade::GradeA, 0.2, 0.39, 2, 0.075, 282000));
    ThirdE = adopt(std::make_unique<FuelScoop>(Key{}, "3E", ModuleGrade::GradeE, 0.8, 0.2, 3, 0.075, 3300));
    ThirdD = adopt(std::make_unique<FuelScoop>(Key{}, "3D", ModuleGrade::GradeD, 0.2, 0.27, 3, 0.1, 14000));
    ThirdC = adopt(std::make_unique<FuelScoop>(Key{}, "3C", ModuleGrade::GradeC, 0.4, 0.34, 3, 0.126, 56000));
    ThirdB = adopt(std::make_unique<FuelScoop>(Key{}, "3B", ModuleGrade::GradeB, 0.8, 0.41, 3, 0.151, 223000));
    ThirdA = adopt(std::make_unique<FuelScoop>(Key{}, "3A", ModuleGrade::GradeA, 0.4, 0.48, 3, 0.176, 901000));
    FourE = adopt(std::make_unique<FuelScoop>(Key{}, "4E", ModuleGrade::GradeE, 1.6, 0.25, 4, 0.147, 10000));
    FourD = adopt(std::make_unique<FuelScoop>(Key{}, "4D", ModuleGrade::GradeD, 0.4, 0.33, 4, 0.196, 44000));
    FourC = adopt(std::make_unique<FuelScoop>(Key{}, "4C", ModuleGrade::GradeC, 0.8, 0.41, 4, 0.245, 178000));
    FourB = adopt(std::make_unique<FuelScoop>(Key{}, "4B", ModuleGrade::GradeB, 1.6, 0.49, 4, 0.294, 715000));
    FourA = adopt(std::make_unique<FuelScoop>(Key{}, "4A", ModuleGrade::GradeA, 0.8, 0.57, 4, 0.342, 2815000));
    FiveE = adopt(std::make_unique<FuelScoop>(Key{}, "5E", ModuleGrade::GradeE, 3.2, 0.3, 5, 0.247, 34000));
    FiveD = adopt(std::make_unique<FuelScoop>(Key{}, "5D", ModuleGrade::GradeD, 0.8, 0.4, 5, 0.33, 142000));
    FiveC = adopt(std::make_unique<FuelScoop>(Key{}, "5C", ModuleGrade::GradeC, 1.6, 0.5, 5, 0.412, 567000));
    FiveB = adopt(std::make_unique<FuelScoop>(Key{}, "5B", ModuleGrade::GradeB, 3.2, 0.6, 5, 0.495, 2326000));
    FiveA = adopt(std::make_unique<FuelScoop>(Key{}, "5A", ModuleGrade::GradeA, 1.6, 0.7, 5, 0.577, 9032000));
    SixE = adopt(std::make_unique<FuelScoop>(Key{}, "6E", ModuleGrade::GradeE, 6.4, 0.35, 6, 0.376, 107000));
    SixD = adopt(std::make_unique<FuelScoop>(Key{}, "6D", ModuleGrade::GradeD, 1.6, 0.47, 6, 0.502, 449000));
    SixC = adopt(std::make_unique<FuelScoop>(Key{}, "6C", ModuleGrade::GradeC, 3.2, 0.59, 6, 0.627, 1765000));
    SixB = adopt(std::make_unique<FuelScoop>(Key{}, "6B", ModuleGrade::GradeB, 6.4, 0.71, 6, 0.752, 7190000));
    SixA = adopt(std::make_unique<FuelScoop>(Key{}, "6A", ModuleGrade::GradeA, 3.2, 0.83, 6, 0.878, 28780000));
    SevenE = adopt(std::make_unique<FuelScoop>(Key{}, "7E", ModuleGrade::GradeE, 12.8, 0.41, 7, 0.534, 341900));
    SevenD = adopt(std::make_unique<FuelScoop>(Key{}, "7D", ModuleGrade::GradeD, 3.2, 0.55, 7, 0.712, 1424000));
    SevenC = adopt(std::make_unique<FuelScoop>(Key{}, "7C", ModuleGrade::GradeC, 6.4, 0.59, 7, 0.89, 5698780));
    SevenB = adopt(std::make_unique<FuelScoop>(Key{}, "7B", ModuleGrade::GradeB, 12.8, 0.83, 7, 1.068, 22795440));
    SevenA = adopt(std::make_unique<FuelScoop>(Key{}, "7A", ModuleGrade::GradeA, 6.4, 0.97, 7, 1.245, 91180560));
    EightE = adopt(std::make_unique<FuelScoop>(Key{}, "8E", ModuleGrade::GradeE, 25.6, 0.48, 8, 0.72, 1082000));
    EightD = adopt(std::make_unique<FuelScoop>(Key{}, "8D", ModuleGrade::GradeD, 6.4, 0.64, 8, 0.96, 4500000));
    EightC = adopt(std::make_unique<FuelScoop>(Key{}, "8C", ModuleGrade::GradeC, 12.8, 0.8, 8, 1.2, 18930000));
    EightB = adopt(std::make_unique<FuelScoop>(Key{}, "8B", ModuleGrade::GradeB, 25.6, 0.96, 8, 1.44, 72680000));
    EightA = adopt(std::make_unique<FuelScoop>(Key{}, "8A", ModuleGrade::GradeA, 12.8, 1.12, 8, 1.68, 289677035));
}

void FuelScoop::ClearEntries() {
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
