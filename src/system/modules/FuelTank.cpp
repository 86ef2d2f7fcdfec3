#include "system/modules/FuelTank.h"

#include <memory>

#include "engine/Convert.h"
#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

const FuelTank* FuelTank::FirstC = nullptr;
const FuelTank* FuelTank::SecondC = nullptr;
const FuelTank* FuelTank::ThirdC = nullptr;
const FuelTank* FuelTank::FourC = nullptr;
const FuelTank* FuelTank::FiveC = nullptr;
const FuelTank* FuelTank::SixC = nullptr;
const FuelTank* FuelTank::SevenC = nullptr;

FuelTank::FuelTank(Key,
                   const std::string& code,
                   const ModuleGrade& grade_,
                   double mClass_,
                   double tank_,
                   int32_t cost_)
    : BaseModule(code, ModuleSubType::FuelTank, ModuleType::MainModule, grade_) {
    mClass = engine::toInt32(mClass_);
    tank = tank_;
    cost(cost_);
    power = 0;
    switchable = false;
    singleton = true;
}

ModuleParams FuelTank::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("tank", tank);
    return p;
}

void FuelTank::CreateEntries() {
    FirstC = adopt(std::make_unique<FuelTank>(Key{}, "1C", ModuleGrade::GradeC, 1, 2, 1000));
    SecondC = adopt(std::make_unique<FuelTank>(Key{}, "2C", ModuleGrade::GradeC, 2, 4, 3800));
    ThirdC = adopt(std::make_unique<FuelTank>(Key{}, "3C", ModuleGrade::GradeC, 3, 8, 7090));
    FourC = adopt(std::make_unique<FuelTank>(Key{}, "4C", ModuleGrade::GradeC, 4, 16, 25090));
    FiveC = adopt(std::make_unique<FuelTank>(Key{}, "5C", ModuleGrade::GradeC, 5, 32, 98970));
    SixC = adopt(std::make_unique<FuelTank>(Key{}, "6C", ModuleGrade::GradeC, 6, 64, 345000));
    SevenC = adopt(std::make_unique<FuelTank>(Key{}, "7C", ModuleGrade::GradeC, 7, 128, 1780930));
}

void FuelTank::ClearEntries() {
    FirstC = nullptr;
    SecondC = nullptr;
    ThirdC = nullptr;
    FourC = nullptr;
    FiveC = nullptr;
    SixC = nullptr;
    SevenC = nullptr;
}
