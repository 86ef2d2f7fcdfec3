#include "system/modules/Shields.h"

#include <memory>

#include "engine/Convert.h"
#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

const Shields* Shields::SecondE = nullptr;
const Shields* Shields::SecondD = nullptr;
const Shields* Shields::SecondC = nullptr;
const Shields* Shields::SecondB = nullptr;
const Shields* Shields::SecondA = nullptr;
const Shields* Shields::ThirdE = nullptr;
const Shields* Shields::ThirdD = nullptr;
const Shields* Shields::ThirdC = nullptr;
const Shields* Shields::ThirdB = nullptr;
const Shields* Shields::ThirdA = nullptr;
const Shields* Shields::FourE = nullptr;
const Shields* Shields::FourD = nullptr;
const Shields* Shields::FourC = nullptr;
const Shields* Shields::FourB = nullptr;
const Shields* Shields::FourA = nullptr;
const Shields* Shields::FiveE = nullptr;
const Shields* Shields::FiveD = nullptr;
const Shields* Shields::FiveC = nullptr;
const Shields* Shields::FiveB = nullptr;
const Shields* Shields::FiveA = nullptr;
const Shields* Shields::SixE = nullptr;
const Shields* Shields::SixD = nullptr;
const Shields* Shields::SixC = nullptr;
const Shields* Shields::SixB = nullptr;
const Shields* Shields::SixA = nullptr;
const Shields* Shields::SevenE = nullptr;
const Shields* Shields::SevenD = nullptr;
const Shields* Shields::SevenC = nullptr;
const Shields* Shields::SevenB = nullptr;
const Shields* Shields::SevenA = nullptr;
const Shields* Shields::EightE = nullptr;
const Shields* Shields::EightD = nullptr;
const Shields* Shields::EightC = nullptr;
const Shields* Shields::EightB = nullptr;
const Shields* Shields::EightA = nullptr;

Shields::Shields(Key,
                 const std::string& code,
                 const ModuleGrade& grade_,
                 double decr_koef_,
                 double mClass_,
                 double mass_,
                 double power_,
                 double reg_,
                 double reg_broken_,
                 double minMass_,
                 double optimalMass_,
                 double maxMass_,
                 int32_t cost_)
    : BaseModule(code, ModuleSubType::Shields, ModuleType::Optional, grade_) {
    decr_koef = decr_koef_;
    mClass = engine::toInt32(mClass_);
    mass = mass_;
    power = power_;
    reg = reg_;
    reg_broken = reg_broken_;
    minMass = minMass_;
    optimalMass = optimalMass_;
    maxMass = maxMass_;
    cost(cost_);
    integrity = (mClass_ + power_) * 9;
    singleton = true;
}

ModuleParams Shields::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("reg_broken", reg_broken);
    p.add("reg", reg);
    p.add("shieldStrength", 5 - decr_koef);
    p.add("optimalMass", optimalMass);
    p.add("maxShipMass", maxMass);
    return p;
}

void Shields::CreateEntries() {
    SecondE = adopt(std::make_unique<Shields>(Key{}, "2E", ModuleGrade::GradeE, 4, 2, 2.5, 0.9, 1, 1.6, 28, 55, 138, 1976));
    SecondD = adopt(std::make_unique<Shields>(Key{}, "2D", ModuleGrade::GradeD, 3, 2, 1, 1.2, 1, 1.6, 28, 55, 138, 5955));
    SecondC = adopt(std::make_unique<Shields>(Key{}, "2C", ModuleGrade::GradeC, 2, 2, 2.5, 1.5, 1, 1.6, 28, 55, 138, 17649));
    SecondB = adopt(std::make_unique<Shields>(Key{}, "2B", ModuleGrade::GradeB, 1, 2, 4, 1.8, 1, 1.6, 28, 55, 138, 53672));
    SecondA = adopt(std::make_unique<Shields>(Key{}, "2A", ModuleGrade::GradeA, 0, 2, 2.5, 2.1, 1, 1.6, 28, 55, 138, 160722));
    ThirdE = adopt(std::make_unique<Shields>(Key{}, "3E", ModuleGrade::GradeE, 4, 3, 5, 1.08, 1, 1.9, 83, 165, 413, 6241));
    ThirdD = adopt(std::make_unique<Shields>(Key{}, "3D", ModuleGrade::GradeD, 3, 3, 2, 1.44, 1, 1.9, 83, 165, 413, 18813));
    ThirdC = adopt(std::make_unique<Shields>(Key{}, "3C", ModuleGrade::GradeC, 2, 3, 5, 1.8, 1, 1.9, 83, 165, 413, 56425));
    ThirdB = adopt(std::make_unique<Shields>(Key{}, "3B", ModuleGrade::GradeB, 1, 3, 8, 2.16, 1, 1.9, 83, 165, 413, 169471));
    ThirdA = adopt(std::make_unique<Shields>(Key{}, "3A", ModuleGrade::GradeA, 0, 3, 5, 2.52, 1, 1.9, 83, 165, 413, 507984));
    FourE = adopt(std::make_unique<Shields>(Key{}, "4E", ModuleGrade::GradeE, 4, 4, 10, 1.32, 1, 2.5, 143, 285, 713, 19866));
    FourD = adopt(std::make_unique<Shields>(Key{}, "4D", ModuleGrade::GradeD, 3, 4, 4, 1.76, 1, 2.5, 143, 285, 713, 59788));
    FourC = adopt(std::make_unique<Shields>(Key{}, "4C", ModuleGrade::GradeC, 2, 4, 10, 2.2, 1, 2.5, 143, 285, 713, 178945));
    FourB = adopt(std::make_unique<Shields>(Key{}, "4B", ModuleGrade::GradeB, 1, 4, 16, 2.64, 1, 2.5, 143, 285, 713, 536749));
    FourA = adopt(std::make_unique<Shields>(Key{}, "4A", ModuleGrade::GradeA, 0, 4, 10, 3.08, 1, 2.5, 143, 285, 713, 1610090));
    FiveE = adopt(std::make_unique<Shields>(Key{}, "5E", ModuleGrade::GradeE, 4, 5, 20, 1.56, 1, 3.7, 203, 405, 1013, 63015));
    FiveD = adopt(std::make_unique<Shields>(Key{}, "5D", ModuleGrade::GradeD, 3, 5, 8, 2.08, 1, 3.7, 203, 405, 1013, 189990));
    FiveC = adopt(std::make_unique<Shields>(Key{}, "5C", ModuleGrade::GradeC, 2, 5, 20, 2.6, 1, 3.7, 203, 405, 1013, 567100));
    FiveB = adopt(std::make_unique<Shields>(Key{}, "5B", ModuleGrade::GradeB, 1, 5, 32, 3.12, 1, 3.7, 203, 405, 1013, 1702345));
    FiveA = adopt(std::make_unique<Shields>(Key{}, "5A", ModuleGrade::GradeA, 0, 5, 20, 3.64, 1, 3.7, 203, 405, 1013, 5102989));
    SixE = adopt(std::make_unique<Shields>(Key{}, "6E", ModuleGrade::GradeE, 4, 6, 40, 1.86, 1.3, 5.3, 270, 540, 1350, 199990));
    SixD = adopt(std::make_unique<Shields>(Key{}, "6D", ModuleGrade::GradeD, 3, 6, 16, 2.48, 1.3, 5.3, 270, 540, 1350, 599990));
    SixC = adopt(std::make_unique<Shields>(Key{}, "6C", ModuleGrade::GradeC, 2, 6, 40, 3.1, 1.3, 5.3, 270, 540, 1350, 1797790));
    SixB = adopt(std::make_unique<Shields>(Key{}, "6B", ModuleGrade::GradeB, 1, 6, 32, 3.72, 1.3, 5.3, 270, 540, 1350, 5393120));
    SixA = adopt(std::make_unique<Shields>(Key{}, "6A", ModuleGrade::GradeA, 0, 6, 20, 4.34, 1.3, 5.3, 270, 540, 1350, 16189560));
    SevenE = adopt(std::make_unique<Shields>(Key{}, "7E", ModuleGrade::GradeE, 4, 7, 80, 2.1, 1.8, 7.3, 530, 1060, 2650, 617230));
    SevenD = adopt(std::make_unique<Shields>(Key{}, "7D", ModuleGrade::GradeD, 3, 7, 32, 2.8, 1.8, 7.3, 530, 1060, 2650, 1852109));
    SevenC = adopt(std::make_unique<Shields>(Key{}, "7C", ModuleGrade::GradeC, 2, 7, 80, 3.5, 1.8, 7.3, 530, 1060, 2650, 5618990));
    SevenB = adopt(std::make_unique<Shields>(Key{}, "7B", ModuleGrade::GradeB, 1, 7, 128, 4.2, 1.8, 7.3, 530, 1060, 2650, 17099450));
    SevenA = adopt(std::make_unique<Shields>(Key{}, "7A", ModuleGrade::GradeA, 0, 7, 80, 4.9, 1.8, 7.3, 530, 1060, 2650, 51230190));
    EightE = adopt(std::make_unique<Shields>(Key{}, "8E", ModuleGrade::GradeE, 4, 8, 160, 2.4, 2.3, 9.5, 900, 1800, 4500, 2006340));
    EightD = adopt(std::make_unique<Shields>(Key{}, "8D", ModuleGrade::GradeD, 3, 8, 64, 3.2, 2.3, 9.5, 900, 1800, 4500, 5620000));
    EightC = adopt(std::make_unique<Shields>(Key{}, "8C", ModuleGrade::GradeC, 2, 8, 160, 4, 2.3, 9.5, 900, 1800, 4500, 17900180));
    EightB = adopt(std::make_unique<Shields>(Key{}, "8B", ModuleGrade::GradeB, 1, 8, 256, 4.8, 2.3, 9.5, 900, 1800, 4500, 53105200));
    EightA = adopt(std::make_unique<Shields>(Key{}, "8A", ModuleGrade::GradeA, 0, 8, 160, 5.6, 2.3, 9.5, 900, 1800, 4500, 143700500));
}

void Shields::ClearEntries() {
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
