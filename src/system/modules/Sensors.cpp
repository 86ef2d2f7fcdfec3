#include "system/modules/Sensors.h"

#include <memory>

#include "engine/Convert.h"
#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

const Sensors* Sensors::FirstE = nullptr;
const Sensors* Sensors::FirstD = nullptr;
const Sensors* Sensors::FirstC = nullptr;
const Sensors* Sensors::FirstB = nullptr;
const Sensors* Sensors::FirstA = nullptr;
const Sensors* Sensors::SecondE = nullptr;
const Sensors* Sensors::SecondD = nullptr;
const Sensors* Sensors::SecondC = nullptr;
const Sensors* Sensors::SecondB = nullptr;
const Sensors* Sensors::SecondA = nullptr;
const Sensors* Sensors::ThirdE = nullptr;
const Sensors* Sensors::ThirdD = nullptr;
const Sensors* Sensors::ThirdC = nullptr;
const Sensors* Sensors::ThirdB = nullptr;
const Sensors* Sensors::ThirdA = nullptr;
const Sensors* Sensors::FourE = nullptr;
const Sensors* Sensors::FourD = nullptr;
const Sensors* Sensors::FourC = nullptr;
const Sensors* Sensors::FourB = nullptr;
const Sensors* Sensors::FourA = nullptr;
const Sensors* Sensors::FiveE = nullptr;
const Sensors* Sensors::FiveD = nullptr;
const Sensors* Sensors::FiveC = nullptr;
const Sensors* Sensors::FiveB = nullptr;
const Sensors* Sensors::FiveA = nullptr;
const Sensors* Sensors::SixE = nullptr;
const Sensors* Sensors::SixD = nullptr;
const Sensors* Sensors::SixC = nullptr;
const Sensors* Sensors::SixB = nullptr;
const Sensors* Sensors::SixA = nullptr;
const Sensors* Sensors::SevenE = nullptr;
const Sensors* Sensors::SevenD = nullptr;
const Sensors* Sensors::SevenC = nullptr;
const Sensors* Sensors::SevenB = nullptr;
const Sensors* Sensors::SevenA = nullptr;
const Sensors* Sensors::EightE = nullptr;
const Sensors* Sensors::EightD = nullptr;
const Sensors* Sensors::EightC = nullptr;
const Sensors* Sensors::EightB = nullptr;
const Sensors* Sensors::EightA = nullptr;
const Sensors* Sensors::NineE = nullptr;
const Sensors* Sensors::NineD = nullptr;

Sensors::Sensors(Key,
                 const std::string& code,
                 const ModuleGrade& grade_,
                 double mClass_,
                 double mass_,
                 double power_,
                 double rangeFactor_,
                 int32_t cost_)
    : BaseModule(code, ModuleSubType::Sensors, ModuleType::MainModule, grade_) {
    mClass = engine::toInt32(mClass_);
    mass = mass_;
    power = power_;
    distance = rangeFactor_ * 45;
    cost(cost_);
    integrity = distance * (mClass + 8);
    singleton = true;
}

ModuleParams Sensors::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("distance", distance);
    return p;
}

void Sensors::CreateEntries() {
    FirstE = adopt(std::make_unique<Sensors>(Key{}, "1E", ModuleGrade::GradeE, 1, 1.3, 0.16, 4, 517));
    FirstD = adopt(std::make_unique<Sensors>(Key{}, "1D", ModuleGrade::GradeD, 1, 0.5, 0.18, 4.5, 1293));
    FirstC = adopt(std::make_unique<Sensors>(Key{}, "1C", ModuleGrade::GradeC, 1, 1.3, 0.2, 5, 3235));
    FirstB = adopt(std::make_unique<Sensors>(Key{}, "1B", ModuleGrade::GradeB, 1, 2, 0.33, 5.5, 8078));
    FirstA = adopt(std::make_unique<Sensors>(Key{}, "1A", ModuleGrade::GradeA, 1, 1.3, 0.6, 6, 20190));
    SecondE = adopt(std::make_unique<Sensors>(Key{}, "2E", ModuleGrade::GradeE, 2, 2.5, 0.18, 4.16, 1448));
    SecondD = adopt(std::make_unique<Sensors>(Key{}, "2D", ModuleGrade::GradeD, 2, 1, 0.21, 4.68, 3620));
    SecondC = adopt(std::make_unique<Sensors>(Key{}, "2C", ModuleGrade::GradeC, 2, 2.5, 0.23, 5.2, 9067));
    SecondB = adopt(std::make_unique<Sensors>(Key{}, "2B", ModuleGrade::GradeB, 2, 4, 0.38, 5.72, 22620));
    SecondA = adopt(std::make_unique<Sensors>(Key{}, "2A", ModuleGrade::GradeA, 2, 2.5, 0.69, 6.24, 56548));
    ThirdE = adopt(std::make_unique<Sensors>(Key{}, "3E", ModuleGrade::GradeE, 3, 5, 0.22, 4.32, 4056));
    ThirdD = adopt(std::make_unique<Sensors>(Key{}, "3D", ModuleGrade::GradeD, 3, 2, 0.25, 4.86, 10114));
    ThirdC = adopt(std::make_unique<Sensors>(Key{}, "3C", ModuleGrade::GradeC, 3, 5, 0.28, 5.4, 25345));
    ThirdB = adopt(std::make_unique<Sensors>(Key{}, "3B", ModuleGrade::GradeB, 3, 8, 0.46, 5.94, 63443));
    ThirdA = adopt(std::make_unique<Sensors>(Key{}, "3A", ModuleGrade::GradeA, 3, 5, 0.84, 6.48, 158320));
    FourE = adopt(std::make_unique<Sensors>(Key{}, "4E", ModuleGrade::GradeE, 4, 10, 0.27, 4.48, 11342));
    FourD = adopt(std::make_unique<Sensors>(Key{}, "4D", ModuleGrade::GradeD, 4, 4, 0.31, 5.04, 28345));
    FourC = adopt(std::make_unique<Sensors>(Key{}, "4C", ModuleGrade::GradeC, 4, 10, 0.34, 5.6, 70989));
    FourB = adopt(std::make_unique<Sensors>(Key{}, "4B", ModuleGrade::GradeB, 4, 16, 0.56, 6.16, 177320));
    FourA = adopt(std::make_unique<Sensors>(Key{}, "4A", ModuleGrade::GradeA, 4, 10, 1.02, 6.72, 445346));
    FiveE = adopt(std::make_unique<Sensors>(Key{}, "5E", ModuleGrade::GradeE, 5, 20, 0.33, 4.64, 31674));
    FiveD = adopt(std::make_unique<Sensors>(Key{}, "5D", ModuleGrade::GradeD, 5, 8, 0.37, 5.22, 79889));
    FiveC = adopt(std::make_unique<Sensors>(Key{}, "5C", ModuleGrade::GradeC, 5, 20, 0.41, 5.8, 198699));
    FiveB = adopt(std::make_unique<Sensors>(Key{}, "5B", ModuleGrade::GradeB, 5, 32, 0.68, 6.38, 496657));
    FiveA = adopt(std::make_unique<Sensors>(Key{}, "5A", ModuleGrade::GradeA, 5, 20, 1.23, 6.96, 1242345));
    SixE = adopt(std::make_unique<Sensors>(Key{}, "6E", ModuleGrade::GradeE, 6, 40, 0.4, 4.8, 88900));
    SixD = adopt(std::make_unique<Sensors>(Key{}, "6D", ModuleGrade::GradeD, 6, 16, 0.45, 5.4, 222365));
    SixC = adopt(std::make_unique<Sensors>(Key{}, "6C", ModuleGrade::GradeC, 6, 40, 0.5, 6, 556780));
    SixB = adopt(std::make_unique<Sensors>(Key{}, "6B", ModuleGrade::GradeB, 6, 64, 0.83, 6.6, 1390276));
    SixA = adopt(std::make_unique<Sensors>(Key{}, "6A", ModuleGrade::GradeA, 6, 40, 1.5, 7.2, 3456090));
    SevenE = adopt(std::make_unique<Sensors>(Key{}, "7E", ModuleGrade::GradeE, 7, 80, 0.47, 4.96, 249890));
    SevenD = adopt(std::make_unique<Sensors>(Key{}, "7D", ModuleGrade::GradeD, 7, 32, 0.53, 5.58, 622450));
    SevenC = adopt(std::make_unique<Sensors>(Key{}, "7C", ModuleGrade::GradeC, 7, 80, 0.59, 6.2, 1557190));
    SevenB = adopt(std::make_unique<Sensors>(Key{}, "7B", ModuleGrade::GradeB, 7, 128, 0.97, 6.82, 3892780));
    SevenA = adopt(std::make_unique<Sensors>(Key{}, "7A", ModuleGrade::GradeA, 7, 80, 1.77, 7.44, 9731499));
    EightE = adopt(std::make_unique<Sensors>(Key{}, "8E", ModuleGrade::GradeE, 8, 160, 0.55, 5.12, 697333));
    EightD = adopt(std::make_unique<Sensors>(Key{}, "8D", ModuleGrade::GradeD, 8, 64, 0.62, 5.76, 1742360));
    EightC = adopt(std::make_unique<Sensors>(Key{}, "8C", ModuleGrade::GradeC, 8, 160, 0.68, 6.4, 4359711));
    EightB = adopt(std::make_unique<Sensors>(Key{}, "8B", ModuleGrade::GradeB, 8, 256, 1.14, 7.04, 10899674));
    EightA = adopt(std::make_unique<Sensors>(Key{}, "8A", ModuleGrade::GradeA, 8, 160, 2.07, 7.68, 27249800));
    NineE = adopt(std::make_unique<Sensors>(Key{}, "9E", ModuleGrade::GradeE, 9, 320, 0.73, 5.8, 1808940));
    NineD = adopt(std::make_unique<Sensors>(Key{}, "9D", ModuleGrade::GradeD, 9, 128, 1.02, 7.04, 5674390));
}

void Sensors::ClearEntries() {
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
    NineE = nullptr;
    NineD = nullptr;
}
