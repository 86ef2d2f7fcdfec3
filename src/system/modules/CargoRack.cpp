#include "system/modules/CargoRack.h"

#include <memory>

#include "engine/Convert.h"
#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

const CargoRack* CargoRack::FirstD = nullptr;
const CargoRack* CargoRack::SecondD = nullptr;
const CargoRack* CargoRack::ThirdD = nullptr;
const CargoRack* CargoRack::FourD = nullptr;
const CargoRack* CargoRack::FiveD = nullptr;
const CargoRack* CargoRack::SixD = nullptr;
const CargoRack* CargoRack::SevenD = nullptr;
const CargoRack* CargoRack::EightD = nullptr;

CargoRack::CargoRack(Key,
                     const std::string& code,
                     const ModuleGrade& grade_,
                     double capacity_,
                     int32_t mClass_,
                     int32_t cost_)
    : BaseModule(code, ModuleSubType::CargoRack, ModuleType::Optional, grade_) {
    capacity = engine::toInt32(capacity_);
    mClass = mClass_;
    mass = 0;
    power = 0;
    switchable = false;
    cost(cost_);
}

ModuleParams CargoRack::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("capacity", capacity);
    return p;
}

void CargoRack::CreateEntries() {
    FirstD = adopt(std::make_unique<CargoRack>(Key{}, "1D", ModuleGrade::GradeD, 2, 1, 1000));
    SecondD = adopt(std::make_unique<CargoRack>(Key{}, "2D", ModuleGrade::GradeD, 4, 2, 3140));
    ThirdD = adopt(std::make_unique<CargoRack>(Key{}, "3D", ModuleGrade::GradeD, 8, 3, 10835));
    FourD = adopt(std::make_unique<CargoRack>(Key{}, "4D", ModuleGrade::GradeD, 16, 4, 34280));
    FiveD = adopt(std::make_unique<CargoRack>(Key{}, "5D", ModuleGrade::GradeD, 32, 5, 111670));
    SixD = adopt(std::make_unique<CargoRack>(Key{}, "6D", ModuleGrade::GradeD, 64, 6, 361783));
    SevenD = adopt(std::make_unique<CargoRack>(Key{}, "7D", ModuleGrade::GradeD, 128, 7, 1120380));
    EightD = adopt(std::make_unique<CargoRack>(Key{}, "8D", ModuleGrade::GradeD, 256, 8, 3820900));
}

void CargoRack::ClearEntries() {
    FirstD = nullptr;
    SecondD = nullptr;
    ThirdD = nullptr;
    FourD = nullptr;
    FiveD = nullptr;
    SixD = nullptr;
    SevenD = nullptr;
    EightD = nullptr;
}
