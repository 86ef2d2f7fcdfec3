#include "system/modules/Thrusters.h"

#include <memory>

#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

const Thrusters* Thrusters::SecondE = nullptr;
const Thrusters* Thrusters::SecondD = nullptr;
const Thrusters* Thrusters::SecondC = nullptr;
const Thrusters* Thrusters::SecondB = nullptr;
const Thrusters* Thrusters::SecondA = nullptr;
const Thrusters* Thrusters::ThirdE = nullptr;
const Thrusters* Thrusters::ThirdD = nullptr;
const Thrusters* Thrusters::ThirdC = nullptr;
const Thrusters* Thrusters::ThirdB = nullptr;
const Thrusters* Thrusters::ThirdA = nullptr;
const Thrusters* Thrusters::FourE = nullptr;
const Thrusters* Thrusters::FourD = nullptr;
const Thrusters* Thrusters::FourC = nullptr;
const Thrusters* Thrusters::FourB = nullptr;
const Thrusters* Thrusters::FourA = nullptr;
const Thrusters* Thrusters::FiveE = nullptr;
const Thrusters* Thrusters::FiveD = nullptr;
const Thrusters* Thrusters::FiveC = nullptr;
const Thrusters* Thrusters::FiveB = nullptr;
const Thrusters* Thrusters::FiveA = nullptr;
const Thrusters* Thrusters::SixE = nullptr;
const Thrusters* Thrusters::SixD = nullptr;
const Thrusters* Thrusters::SixC = nullptr;
const Thrusters* Thrusters::SixB = nullptr;
const Thrusters* Thrusters::SixA = nullptr;
const Thrusters* Thrusters::SevenE = nullptr;
const Thrusters* Thrusters::SevenD = nullptr;
const Thrusters* Thrusters::SevenC = nullptr;
const Thrusters* Thrusters::SevenB = nullptr;
const Thrusters* Thrusters::SevenA = nullptr;
const Thrusters* Thrusters::EightE = nullptr;
const Thrusters* Thrusters::EightD = nullptr;
const Thrusters* Thrusters::EightC = nullptr;
const Thrusters* Thrusters::EightB = nullptr;
const Thrusters* Thrusters::EightA = nullptr;

Thrusters::Thrusters(Key,
                     const std::string& code,
                     const ModuleGrade& grade_,
                     double mass_,
                     double power_,
                     int32_t mClass_,
                     double shipMassOptimal_,
                     double maxShipMass_,
                     int32_t cost_)
    : BaseModule(code, ModuleSubType::Thrusters, ModuleType::MainModule, grade_) {
    power = power_;
    mass = mass_;
    maxShipMass = maxShipMass_;
    shipMassOptimal = shipMassOptimal_;
    mClass = mClass_;
    cost(cost_);
    singleton = true;
    integrity = power * 19;
}

ModuleParams Thrusters::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("shipMassOptimal", shipMassOptimal);
    p.add("maxShipMass", maxShipMass);
    return p;
}

void Thrusters::CreateEntries() {
    SecondE = adopt(std::make_unique<Thrusters>(Key{}, "2E", ModuleGrade::GradeE, 2.5, 2, 2, 48, 108, 2000));
    SecondD = adopt(std::make_unique<Thrusters>(Key{}, "2D", ModuleGrade::GradeD, 1, 2.25, 2, 54, 108, 6000));
    SecondC = adopt(std::make_unique<Thrusters>(Key{}, "2C", ModuleGrade::GradeC, 2.5, 2.5, 2, 60, 108, 17000));
    SecondB = adopt(std::make_unique<Thrusters>(Key{}, "2B", ModuleGrade::GradeB, 4, 2.75, 2, 66, 108, 53000));
    SecondA = adopt(std::make_unique<Thrusters>(Key{}, "2A", ModuleGrade::GradeA, 2.5, 3, 2, 72, 108, 160000));
    ThirdE = adopt(std::make_unique<Thrusters>(Key{}, "3E", ModuleGrade::GradeE, 5, 2.48, 3, 80, 120, 6200));
    ThirdD = adopt(std::make_unique<Thrusters>(Key{}, "3D", ModuleGrade::GradeD, 2, 2.79, 3, 90, 135, 19000));
    ThirdC = adopt(std::make_unique<Thrusters>(Key{}, "3C", ModuleGrade::GradeC, 5, 3.1, 3, 100, 150, 56000));
    ThirdB = adopt(std::make_unique<Thrusters>(Key{}, "3B", ModuleGrade::GradeB, 8, 3.4, 3, 110, 165, 170000));
    ThirdA = adopt(std::make_unique<Thrusters>(Key{}, "3A", ModuleGrade::GradeA, 5, 3.72, 3, 120, 180, 507000));
    FourE = adopt(std::make_unique<Thrusters>(Key{}, "4E", ModuleGrade::GradeE, 10, 3.3, 4, 280, 420, 20000));
    FourD = adopt(std::make_unique<Thrusters>(Key{}, "4D", ModuleGrade::GradeD, 4, 3.69, 4, 315, 473, 60000));
    FourC = adopt(std::make_unique<Thrusters>(Key{}, "4C", ModuleGrade::GradeC, 10, 4.1, 4, 350, 525, 178000));
    FourB = adopt(std::make_unique<Thrusters>(Key{}, "4B", ModuleGrade::GradeB, 16, 4.5, 4, 385, 578, 536000));
    FourA = adopt(std::make_unique<Thrusters>(Key{}, "4A", ModuleGrade::GradeA, 10, 4.92, 4, 420, 630, 1610000));
    FiveE = adopt(std::make_unique<Thrusters>(Key{}, "5E", ModuleGrade::GradeE, 20, 4.08, 5, 560, 840, 62000));
    FiveD = adopt(std::make_unique<Thrusters>(Key{}, "5D", ModuleGrade::GradeD, 8, 4.59, 5, 630, 945, 190000));
    FiveC = adopt(std::make_unique<Thrusters>(Key{}, "5C", ModuleGrade::GradeC, 20, 5.1, 5, 700, 1050, 568000));
    FiveB = adopt(std::make_unique<Thrusters>(Key{}, "5B", ModuleGrade::GradeB, 32, 5.6, 5, 770, 1155, 1702000));
    FiveA = adopt(std::make_unique<Thrusters>(Key{}, "5A", ModuleGrade::GradeA, 20, 6.12, 5, 840, 1260, 5102000));
    SixE = adopt(std::make_unique<Thrusters>(Key{}, "6E", ModuleGrade::GradeE, 40, 5, 6, 960, 1440, 200000));
    SixD = adopt(std::make_unique<Thrusters>(Key{}, "6D", ModuleGrade::GradeD, 16, 5.67, 6, 1080, 1620, 600000));
    SixC = adopt(std::make_unique<Thrusters>(Key{}, "6C", ModuleGrade::GradeC, 40, 6.3, 6, 1200, 1800, 1780000));
    SixB = adopt(std::make_unique<Thrusters>(Key{}, "6B", ModuleGrade::GradeB, 64, 6.93, 6, 1320, 1989, 5395000));
    SixA = adopt(std::make_unique<Thrusters>(Key{}, "6A", ModuleGrade::GradeA, 40, 7.56, 6, 1440, 2160, 16180000));
    SevenE = adopt(std::make_unique<Thrusters>(Key{}, "7E", ModuleGrade::GradeE, 80, 6.08, 7, 1440, 2160, 633200));
    SevenD = adopt(std::make_unique<Thrusters>(Key{}, "7D", ModuleGrade::GradeD, 32, 6.84, 7, 1620, 2430, 1901000));
    SevenC = adopt(std::make_unique<Thrusters>(Key{}, "7C", ModuleGrade::GradeC, 80, 7.6, 7, 1800, 2700, 5699000));
    SevenB = adopt(std::make_unique<Thrusters>(Key{}, "7B", ModuleGrade::GradeB, 128, 8.36, 7, 1980, 2970, 17097000));
    SevenA = adopt(std::make_unique<Thrusters>(Key{}, "7A", ModuleGrade::GradeA, 80, 9.12, 7, 2160, 3249, 51290000));
    EightE = adopt(std::make_unique<Thrusters>(Key{}, "8E", ModuleGrade::GradeE, 160, 7.2, 8, 2940, 4360, 2008000));
    EightD = adopt(std::make_unique<Thrusters>(Key{}, "8D", ModuleGrade::GradeD, 64, 8.1, 8, 3220, 4780, 6021000));
    EightC = adopt(std::make_unique<Thrusters>(Key{}, "8C", ModuleGrade::GradeC, 160, 9, 8, 3450, 5200, 18067000));
    EightB = adopt(std::make_unique<Thrusters>(Key{}, "8B", ModuleGrade::GradeB, 256, 9.9, 8, 3680, 5620, 53296000));
    EightA = adopt(std::make_unique<Thrusters>(Key{}, "8A", ModuleGrade::GradeA, 160, 10.8, 8, 3960, 6040, 162570000));
}

void Thrusters::ClearEntries() {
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
