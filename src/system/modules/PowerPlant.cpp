#include "system/modules/PowerPlant.h"

#include <memory>

#include "engine/Convert.h"
#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

const PowerPlant* PowerPlant::SecondE = nullptr;
const PowerPlant* PowerPlant::SecondD = nullptr;
const PowerPlant* PowerPlant::SecondC = nullptr;
const PowerPlant* PowerPlant::SecondB = nullptr;
const PowerPlant* PowerPlant::SecondA = nullptr;
const PowerPlant* PowerPlant::ThirdE = nullptr;
const PowerPlant* PowerPlant::ThirdD = nullptr;
const PowerPlant* PowerPlant::ThirdC = nullptr;
const PowerPlant* PowerPlant::ThirdB = nullptr;
const PowerPlant* PowerPlant::ThirdA = nullptr;
const PowerPlant* PowerPlant::FourE = nullptr;
const PowerPlant* PowerPlant::FourD = nullptr;
const PowerPlant* PowerPlant::FourC = nullptr;
const PowerPlant* PowerPlant::FourB = nullptr;
const PowerPlant* PowerPlant::FourA = nullptr;
const PowerPlant* PowerPlant::FiveE = nullptr;
const PowerPlant* PowerPlant::FiveD = nullptr;
const PowerPlant* PowerPlant::FiveC = nullptr;
const PowerPlant* PowerPlant::FiveB = nullptr;
const PowerPlant* PowerPlant::FiveA = nullptr;
const PowerPlant* PowerPlant::SixE = nullptr;
const PowerPlant* PowerPlant::SixD = nullptr;
const PowerPlant* PowerPlant::SixC = nullptr;
const PowerPlant* PowerPlant::SixB = nullptr;
const PowerPlant* PowerPlant::SixA = nullptr;
const PowerPlant* PowerPlant::SevenE = nullptr;
const PowerPlant* PowerPlant::SevenD = nullptr;
const PowerPlant* PowerPlant::SevenC = nullptr;
const PowerPlant* PowerPlant::SevenB = nullptr;
const PowerPlant* PowerPlant::SevenA = nullptr;
const PowerPlant* PowerPlant::EightE = nullptr;
const PowerPlant* PowerPlant::EightD = nullptr;
const PowerPlant* PowerPlant::EightC = nullptr;
const PowerPlant* PowerPlant::EightB = nullptr;
const PowerPlant* PowerPlant::EightA = nullptr;
const PowerPlant* PowerPlant::NineE = nullptr;
const PowerPlant* PowerPlant::NineD = nullptr;
const PowerPlant* PowerPlant::NineC = nullptr;
const PowerPlant* PowerPlant::NineB = nullptr;
const PowerPlant* PowerPlant::NineA = nullptr;

PowerPlant::PowerPlant(Key,
                       const std::string& code,
                       const ModuleGrade& grade_,
                       double mass_,
                       double powerGen_,
                       int32_t mClass_,
                       double heatEfficiency_,
                       int32_t cost_)
    : BaseModule(code, ModuleSubType::PowerPlant, ModuleType::MainModule, grade_) {
    mClass = mClass_;
    mass = mass_;
    powerGen = powerGen_;
    power = 0;
    cost(cost_);
    heatEfficiency = heatEfficiency_;
    singleton = true;
    integrity = engine::toInt32(powerGen * 6.3);
}

ModuleParams PowerPlant::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("powerGen", powerGen);
    return p;
}

void PowerPlant::CreateEntries() {
    SecondE = adopt(std::make_unique<PowerPlant>(Key{}, "2E", ModuleGrade::GradeE, 2.5, 6.5, 2, 1, 2000));
    SecondD = adopt(std::make_unique<PowerPlant>(Key{}, "2D", ModuleGrade::GradeD, 1, 7.3, 2, 0.75, 6000));
    SecondC = adopt(std::make_unique<PowerPlant>(Key{}, "2C", ModuleGrade::GradeC, 1.3, 8.1, 2, 0.5, 17000));
    SecondB = adopt(std::make_unique<PowerPlant>(Key{}, "2B", ModuleGrade::GradeB, 2, 8.9, 2, 0.45, 53000));
    SecondA = adopt(std::make_unique<PowerPlant>(Key{}, "2A", ModuleGrade::GradeA, 1.3, 9.7, 2, 0.4, 160000));
    ThirdE = adopt(std::make_unique<PowerPlant>(Key{}, "3E", ModuleGrade::GradeE, 5, 8, 3, 0.75, 6000));
    ThirdD = adopt(std::make_unique<PowerPlant>(Key{}, "3D", ModuleGrade::GradeD, 2, 9, 3, 0.75, 17000));
    ThirdC = adopt(std::make_unique<PowerPlant>(Key{}, "3C", ModuleGrade::GradeC, 2.5, 10, 3, 0.5, 53000));
    ThirdB = adopt(std::make_unique<PowerPlant>(Key{}, "3B", ModuleGrade::GradeB, 4, 11, 3, 0.45, 160000));
    ThirdA = adopt(std::make_unique<PowerPlant>(Key{}, "3A", ModuleGrade::GradeA, 2.5, 12, 3, 0.4, 480000));
    FourE = adopt(std::make_unique<PowerPlant>(Key{}, "4E", ModuleGrade::GradeE, 10, 10.4, 4, 1, 17000));
    FourD = adopt(std::make_unique<PowerPlant>(Key{}, "4D", ModuleGrade::GradeD, 4, 11.7, 4, 0.75, 53000));
    FourC = adopt(std::make_unique<PowerPlant>(Key{}, "4C", ModuleGrade::GradeC, 5, 13, 4, 0.5, 160000));
    FourB = adopt(std::make_unique<PowerPlant>(Key{}, "4B", ModuleGrade::GradeB, 8, 14.3, 4, 0.45, 480000));
    FourA = adopt(std::make_unique<PowerPlant>(Key{}, "4A", ModuleGrade::GradeA, 5, 15.6, 4, 0.4, 1420000));
    FiveE = adopt(std::make_unique<PowerPlant>(Key{}, "5E", ModuleGrade::GradeE, 20, 13.6, 5, 1, 53000));
    FiveD = adopt(std::make_unique<PowerPlant>(Key{}, "5D", ModuleGrade::GradeD, 8, 15.3, 5, 0.75, 160000));
    FiveC = adopt(std::make_unique<PowerPlant>(Key{}, "5C", ModuleGrade::GradeC, 10, 17, 5, 0.5, 480000));
    FiveB = adopt(std::make_unique<PowerPlant>(Key{}, "5B", ModuleGrade::GradeB, 16, 18.7, 5, 0.45, 1440000));
    FiveA = adopt(std::make_unique<PowerPlant>(Key{}, "5A", ModuleGrade::GradeA, 10, 20.4, 5, 0.4, 4320000));
    SixE = adopt(std::make_unique<PowerPlant>(Key{}, "6E", ModuleGrade::GradeE, 40, 16.8, 6, 1, 160000));
    SixD = adopt(std::make_unique<PowerPlant>(Key{}, "6D", ModuleGrade::GradeD, 16, 18.9, 6, 0.75, 480000));
    SixC = adopt(std::make_unique<PowerPlant>(Key{}, "6C", ModuleGrade::GradeC, 20, 21, 6, 0.5, 1442000));
    SixB = adopt(std::make_unique<PowerPlant>(Key{}, "6B", ModuleGrade::GradeB, 32, 23.1, 6, 0.45, 4323000));
    SixA = adopt(std::make_unique<PowerPlant>(Key{}, "6A", ModuleGrade::GradeA, 20, 25.2, 6, 0.4, 12600000));
    SevenE = adopt(std::make_unique<PowerPlant>(Key{}, "7E", ModuleGrade::GradeE, 80, 20, 7, 1, 468000));
    SevenD = adopt(std::make_unique<PowerPlant>(Key{}, "7D", ModuleGrade::GradeD, 32, 22.5, 7, 0.75, 1406000));
    SevenC = adopt(std::make_unique<PowerPlant>(Key{}, "7C", ModuleGrade::GradeC, 40, 25, 7, 0.5, 4216000));
    SevenB = adopt(std::make_unique<PowerPlant>(Key{}, "7B", ModuleGrade::GradeB, 64, 27.5, 7, 0.45, 13000000));
    SevenA = adopt(std::make_unique<PowerPlant>(Key{}, "7A", ModuleGrade::GradeA, 40, 30, 7, 0.4, 38000000));
    EightE = adopt(std::make_unique<PowerPlant>(Key{}, "8E", ModuleGrade::GradeE, 160, 24, 8, 1, 1402000));
    EightD = adopt(std::make_unique<PowerPlant>(Key{}, "8D", ModuleGrade::GradeD, 64, 27, 8, 0.75, 4216000));
    EightC = adopt(std::make_unique<PowerPlant>(Key{}, "8C", ModuleGrade::GradeC, 80, 30, 8, 0.5, 12640000));
    EightB = adopt(std::make_unique<PowerPlant>(Key{}, "8B", ModuleGrade::GradeB, 128, 33, 8, 0.45, 38000000));
    EightA = adopt(std::make_unique<PowerPlant>(Key{}, "8A", ModuleGrade::GradeA, 80, 36, 8, 0.4, 162000000));
    NineE = adopt(std::make_unique<PowerPlant>(Key{}, "9E", ModuleGrade::GradeE, 320, 28, 9, 1, 4216000));
    NineD = adopt(std::make_unique<PowerPlant>(Key{}, "9D", ModuleGrade::GradeD, 128, 33, 9, 0.75, 12890000));
    NineC = adopt(std::make_unique<PowerPlant>(Key{}, "9C", ModuleGrade::GradeC, 160, 38, 9, 0.5, 41700460));
    NineB = adopt(std::make_unique<PowerPlant>(Key{}, "9B", ModuleGrade::GradeB, 256, 43, 9, 0.45, 163200900));
    NineA = adopt(std::make_unique<PowerPlant>(Key{}, "9A", ModuleGrade::GradeA, 160, 48, 9, 0.4, 272490250));
}

void PowerPlant::ClearEntries() {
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
    NineC = nullptr;
    NineB = nullptr;
    NineA = nullptr;
}
