/*
 * Builds the seven fighter hangar entries and reports their fighter count and fighter type. Sizes
 * 5 to 7 come in two versions that differ in grade and fighter type, E with "Rogue" and D with
 * "Thorn", at the same mass, power and price. Size 8 has one version, with "VertexF". The type
 * string drives both the displayed name and the ammunition price.
 */
#include "system/modules/FighterHangar.h"

#include <memory>

#include "engine/Convert.h"
#include "base/lang.h"
#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

const FighterHangar* FighterHangar::FighterHangarFive = nullptr;
const FighterHangar* FighterHangar::FighterHangarFiveD = nullptr;
const FighterHangar* FighterHangar::FighterHangarSix = nullptr;
const FighterHangar* FighterHangar::FighterHangarSixD = nullptr;
const FighterHangar* FighterHangar::FighterHangarSeven = nullptr;
const FighterHangar* FighterHangar::FighterHangarSevenD = nullptr;
const FighterHangar* FighterHangar::FighterHangarEight = nullptr;

FighterHangar::FighterHangar(Key,
                             const std::string& code,
                             const ModuleGrade& grade_,
                             double power_,
                             double mass_,
                             double mClass_,
                             double fullAmmo_,
                             const std::string& fighterType_,
                             int32_t cost_)
    : BaseModule(code, ModuleSubType::FighterHangar, ModuleType::Military, grade_) {
    power = power_;
    mass = mass_;
    mClass = engine::toInt32(mClass_);
    fullAmmo = engine::toInt32(fullAmmo_);
    fighterType = fighterType_;
    cost(cost_);
    // Depends on power being set already: 0.25 * 10 = 2.5 for size 5 and 1.8 * 10 = 18 for size 8.
    integrity = power * 10;
    singleton = true;
    // An exact, case-sensitive match that only the 8C entry meets; the others keep the base
    // module's ammoCost.
    if (fighterType == "VertexF") ammoCost = 90000;
}

ModuleParams FighterHangar::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    // The ammunition count doubles as the number of fighters, from 1 at size 5 to 5 at size 8.
    p.add("fighters", fullAmmo);
    const auto it = lang::dic.find("ShipType" + fighterType);
    // A missing translation is passed on as nullopt, not as an empty string or the raw type. The
    // explicit optional gives both branches a common type, which a plain string and nullopt lack.
    p.addText("fightersType", it != lang::dic.end() ? std::optional<std::string>(it->second) : std::nullopt);
    return p;
}

void FighterHangar::CreateEntries() {
    FighterHangarFive = adopt(std::make_unique<FighterHangar>(Key{}, "5E", ModuleGrade::GradeE, 0.25, 20, 5, 1, "Rogue", 520000));
    FighterHangarFiveD = adopt(std::make_unique<FighterHangar>(Key{}, "5D", ModuleGrade::GradeD, 0.25, 20, 5, 1, "Thorn", 520000));
    FighterHangarSix = adopt(std::make_unique<FighterHangar>(Key{}, "6E", ModuleGrade::GradeE, 0.35, 40, 6, 2, "Rogue", 1670000));
    FighterHangarSixD = adopt(std::make_unique<FighterHangar>(Key{}, "6D", ModuleGrade::GradeD, 0.35, 40, 6, 2, "Thorn", 1670000));
    FighterHangarSeven = adopt(std::make_unique<FighterHangar>(Key{}, "7E", ModuleGrade::GradeE, 0.9, 80, 7, 3, "Rogue", 3890000));
    FighterHangarSevenD = adopt(std::make_unique<FighterHangar>(Key{}, "7D", ModuleGrade::GradeD, 0.9, 80, 7, 3, "Thorn", 3890000));
    FighterHangarEight = adopt(std::make_unique<FighterHangar>(Key{}, "8C", ModuleGrade::GradeC, 1.8, 300, 8, 5, "VertexF", 12590000));
}

void FighterHangar::ClearEntries() {
    // Each hangar has its own pointer here and no grid behind it, so a new entry needs a line in
    // this method as well as in CreateEntries.
    FighterHangarFive = nullptr;
    FighterHangarFiveD = nullptr;
    FighterHangarSix = nullptr;
    FighterHangarSixD = nullptr;
    FighterHangarSeven = nullptr;
    FighterHangarSevenD = nullptr;
    FighterHangarEight = nullptr;
}
