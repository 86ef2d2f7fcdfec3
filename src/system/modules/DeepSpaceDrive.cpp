#include "system/modules/DeepSpaceDrive.h"

#include <memory>

#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

const DeepSpaceDrive* DeepSpaceDrive::SecondE = nullptr;
const DeepSpaceDrive* DeepSpaceDrive::SecondD = nullptr;
const DeepSpaceDrive* DeepSpaceDrive::SecondC = nullptr;
const DeepSpaceDrive* DeepSpaceDrive::SecondB = nullptr;
const DeepSpaceDrive* DeepSpaceDrive::SecondA = nullptr;
const DeepSpaceDrive* DeepSpaceDrive::ThirdE = nullptr;
const DeepSpaceDrive* DeepSpaceDrive::ThirdD = nullptr;
const DeepSpaceDrive* DeepSpaceDrive::ThirdC = nullptr;
const DeepSpaceDrive* DeepSpaceDrive::ThirdB = nullptr;
const DeepSpaceDrive* DeepSpaceDrive::ThirdA = nullptr;
const DeepSpaceDrive* DeepSpaceDrive::FourE = nullptr;
const DeepSpaceDrive* DeepSpaceDrive::FourD = nullptr;
const DeepSpaceDrive* DeepSpaceDrive::FourC = nullptr;
const DeepSpaceDrive* DeepSpaceDrive::FourB = nullptr;
const DeepSpaceDrive* DeepSpaceDrive::FourA = nullptr;
const DeepSpaceDrive* DeepSpaceDrive::FiveE = nullptr;
const DeepSpaceDrive* DeepSpaceDrive::FiveD = nullptr;
const DeepSpaceDrive* DeepSpaceDrive::FiveC = nullptr;
const DeepSpaceDrive* DeepSpaceDrive::FiveB = nullptr;
const DeepSpaceDrive* DeepSpaceDrive::FiveA = nullptr;
const DeepSpaceDrive* DeepSpaceDrive::SixE = nullptr;
const DeepSpaceDrive* DeepSpaceDrive::SixD = nullptr;
const DeepSpaceDrive* DeepSpaceDrive::SixC = nullptr;
const DeepSpaceDrive* DeepSpaceDrive::SixB = nullptr;
const DeepSpaceDrive* DeepSpaceDrive::SixA = nullptr;
const DeepSpaceDrive* DeepSpaceDrive::SevenE = nullptr;
const DeepSpaceDrive* DeepSpaceDrive::SevenD = nullptr;
const DeepSpaceDrive* DeepSpaceDrive::SevenC = nullptr;
const DeepSpaceDrive* DeepSpaceDrive::SevenB = nullptr;
const DeepSpaceDrive* DeepSpaceDrive::SevenA = nullptr;
const DeepSpaceDrive* DeepSpaceDrive::EightE = nullptr;
const DeepSpaceDrive* DeepSpaceDrive::EightD = nullptr;
const DeepSpaceDrive* DeepSpaceDrive::EightC = nullptr;
const DeepSpaceDrive* DeepSpaceDrive::EightB = nullptr;
const DeepSpaceDrive* DeepSpaceDrive::EightA = nullptr;

DeepSpaceDrive::DeepSpaceDrive(Key,
                               const std::string& code,
                               const ModuleGrade& grade_,
                               double mass_,
                               double power_,
                               int32_t mClass_,
                               double maxFuel_,
                               double optimalMass_,
                               int32_t subClassMultiplier_,
                               double classConstant_,
                               int32_t cost_)
    : BaseModule(code, ModuleSubType::DeepSpaceDrive, ModuleType::MainModule, grade_) {
    mass = mass_;
    power = power_;
    mClass = mClass_;
    maxFuel = maxFuel_;
    optimalMass = optimalMass_;
    subClassMultiplier = subClassMultiplier_;
    classConstant = classConstant_;
    bootTime = 6;
    cost(cost_);
    integrity = (mClass_ / 10.0 + power_) * 80;
    singleton = true;
}

ModuleParams DeepSpaceDrive::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("maxFuel", maxFuel);
    p.add("optimalMass", optimalMass);
    p.add("bootTime", bootTime);
    return p;
}

void DeepSpaceDrive::CreateEntries() {
    SecondE = adopt(std::make_unique<DeepSpaceDrive>(Key{}, "2E", ModuleGrade::GradeE, 2.5, 0.16, 2, 0.6, 48, 11, 2, 1950));
    SecondD = adopt(std::make_unique<DeepSpaceDrive>(Key{}, "2D", ModuleGrade::GradeD, 1, 0.18, 2, 0.6, 54, 10, 2, 5900));
    SecondC = adopt(std::make_unique<DeepSpaceDrive>(Key{}, "2C", ModuleGrade::GradeC, 2.5, 0.2, 2, 0.6, 60, 8, 2, 17800));
    SecondB = adopt(std::make_unique<DeepSpaceDrive>(Key{}, "2B", ModuleGrade::GradeB, 3.5, 0.25, 2, 0.8, 75, 10, 2, 53400));
    SecondA = adopt(std::make_unique<DeepSpaceDrive>(Key{}, "2A", ModuleGrade::GradeA, 2.5, 0.3, 2, 0.9, 90, 12, 2, 160200));
    ThirdE = adopt(std::make_unique<DeepSpaceDrive>(Key{}, "3E", ModuleGrade::GradeE, 5, 0.24, 3, 1.2, 80, 11, 2.15, 6320));
    ThirdD = adopt(std::make_unique<DeepSpaceDrive>(Key{}, "3D", ModuleGrade::GradeD, 2, 0.27, 3, 1.2, 90, 10, 2.15, 18900));
    ThirdC = adopt(std::make_unique<DeepSpaceDrive>(Key{}, "3C", ModuleGrade::GradeC, 5, 0.3, 3, 1.2, 100, 8, 2.15, 55700));
    ThirdB = adopt(std::make_unique<DeepSpaceDrive>(Key{}, "3B", ModuleGrade::GradeB, 7, 0.38, 3, 1.5, 125, 10, 2.15, 170200));
    ThirdA = adopt(std::make_unique<DeepSpaceDrive>(Key{}, "3A", ModuleGrade::GradeA, 5, 0.45, 3, 1.8, 150, 12, 2.15, 508000));
    FourE = adopt(std::make_unique<DeepSpaceDrive>(Key{}, "4E", ModuleGrade::GradeE, 10, 0.24, 4, 2, 280, 11, 2.3, 19800));
    FourD = adopt(std::make_unique<DeepSpaceDrive>(Key{}, "4D", ModuleGrade::GradeD, 4, 0.27, 4, 2, 315, 10, 2.3, 60000));
    FourC = adopt(std::make_unique<DeepSpaceDrive>(Key{}, "4C", ModuleGrade::GradeC, 5, 0.3, 4, 2, 350, 8, 2.3, 179000));
    FourB = adopt(std::make_unique<DeepSpaceDrive>(Key{}, "4B", ModuleGrade::GradeB, 14, 0.38, 4, 2.5, 438, 10, 2.3, 537000));
    FourA = adopt(std::make_unique<DeepSpaceDrive>(Key{}, "4A", ModuleGrade::GradeA, 10, 0.45, 4, 3, 525, 12, 2.3, 1610000));
    FiveE = adopt(std::make_unique<DeepSpaceDrive>(Key{}, "5E", ModuleGrade::GradeE, 20, 0.32, 5, 3.3, 560, 11, 2.45, 63200));
    FiveD = adopt(std::make_unique<DeepSpaceDrive>(Key{}, "5D", ModuleGrade::GradeD, 8, 0.36, 5, 3.3, 630, 10, 2.45, 188980));
    FiveC = adopt(std::make_unique<DeepSpaceDrive>(Key{}, "5C", ModuleGrade::GradeC, 10, 0.4, 5, 3.3, 700, 8, 2.45, 568232));
    FiveB = adopt(std::make_unique<DeepSpaceDrive>(Key{}, "5B", ModuleGrade::GradeB, 25, 0.5, 5, 4.1, 875, 10, 2.45, 1702215));
    FiveA = adopt(std::make_unique<DeepSpaceDrive>(Key{}, "5A", ModuleGrade::GradeA, 20, 0.6, 5, 5, 1050, 12, 2.45, 5103920));
    SixE = adopt(std::make_unique<DeepSpaceDrive>(Key{}, "6E", ModuleGrade::GradeE, 40, 0.4, 6, 5.3, 960, 11, 2.6, 199528));
    SixD = adopt(std::make_unique<DeepSpaceDrive>(Key{}, "6D", ModuleGrade::GradeD, 16, 0.45, 6, 5.3, 1080, 10, 2.6, 599230));
    SixC = adopt(std::make_unique<DeepSpaceDrive>(Key{}, "6C", ModuleGrade::GradeC, 40, 0.5, 6, 5.3, 1200, 8, 2.6, 1797768));
    SixB = adopt(std::make_unique<DeepSpaceDrive>(Key{}, "6B", ModuleGrade::GradeB, 56, 0.63, 6, 6.6, 1500, 10, 2.6, 5394322));
    SixA = adopt(std::make_unique<DeepSpaceDrive>(Key{}, "6A", ModuleGrade::GradeA, 40, 0.75, 6, 8, 1800, 12, 2.6, 16178435));
    SevenE = adopt(std::make_unique<DeepSpaceDrive>(Key{}, "7E", ModuleGrade::GradeE, 80, 0.48, 7, 8.5, 1440, 11, 2.75, 633210));
    SevenD = adopt(std::make_unique<DeepSpaceDrive>(Key{}, "7D", ModuleGrade::GradeD, 32, 0.54, 7, 8.5, 1620, 10, 2.75, 1898560));
    SevenC = adopt(std::make_unique<DeepSpaceDrive>(Key{}, "7C", ModuleGrade::GradeC, 80, 0.6, 7, 8.5, 1800, 8, 2.75, 5687430));
    SevenB = adopt(std::make_unique<DeepSpaceDrive>(Key{}, "7B", ModuleGrade::GradeB, 112, 0.75, 7, 10.6, 2250, 10, 2.75, 17095730));
    SevenA = adopt(std::make_unique<DeepSpaceDrive>(Key{}, "7A", ModuleGrade::GradeA, 80, 0.9, 7, 12.8, 2700, 12, 2.75, 51287230));
    EightE = adopt(std::make_unique<DeepSpaceDrive>(Key{}, "8E", ModuleGrade::GradeE, 160, 0.55, 8, 10, 3700, 11, 2.9, 1920890));
    EightD = adopt(std::make_unique<DeepSpaceDrive>(Key{}, "8D", ModuleGrade::GradeD, 64, 0.66, 8, 11, 4115, 10, 2.9, 6200890));
    EightC = adopt(std::make_unique<DeepSpaceDrive>(Key{}, "8C", ModuleGrade::GradeC, 160, 0.75, 8, 12.1, 4530, 8, 2.9, 18320420));
    EightB = adopt(std::make_unique<DeepSpaceDrive>(Key{}, "8B", ModuleGrade::GradeB, 212, 1, 8, 13, 4945, 10, 2.9, 67450100));
    EightA = adopt(std::make_unique<DeepSpaceDrive>(Key{}, "8A", ModuleGrade::GradeA, 160, 1.2, 8, 14.2, 5600, 12, 2.9, 190860720));
}

void DeepSpaceDrive::ClearEntries() {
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
