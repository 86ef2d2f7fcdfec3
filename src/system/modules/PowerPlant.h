#pragma once
// Power plant: generates the power that all running modules draw.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

class PowerPlant final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    PowerPlant(Key,
               const std::string& code,
               const ModuleGrade& grade_,
               double mass_,
               double powerGen_,
               int32_t mClass_,
               double heatEfficiency_,
               int32_t cost_);

    double powerGen = NaN;

    ModuleParams GetParams() const override;

    static const PowerPlant* SecondE;
    static const PowerPlant* SecondD;
    static const PowerPlant* SecondC;
    static const PowerPlant* SecondB;
    static const PowerPlant* SecondA;
    static const PowerPlant* ThirdE;
    static const PowerPlant* ThirdD;
    static const PowerPlant* ThirdC;
    static const PowerPlant* ThirdB;
    static const PowerPlant* ThirdA;
    static const PowerPlant* FourE;
    static const PowerPlant* FourD;
    static const PowerPlant* FourC;
    static const PowerPlant* FourB;
    static const PowerPlant* FourA;
    static const PowerPlant* FiveE;
    static const PowerPlant* FiveD;
    static const PowerPlant* FiveC;
    static const PowerPlant* FiveB;
    static const PowerPlant* FiveA;
    static const PowerPlant* SixE;
    static const PowerPlant* SixD;
    static const PowerPlant* SixC;
    static const PowerPlant* SixB;
    static const PowerPlant* SixA;
    static const PowerPlant* SevenE;
    static const PowerPlant* SevenD;
    static const PowerPlant* SevenC;
    static const PowerPlant* SevenB;
    static const PowerPlant* SevenA;
    static const PowerPlant* EightE;
    static const PowerPlant* EightD;
    static const PowerPlant* EightC;
    static const PowerPlant* EightB;
    static const PowerPlant* EightA;
    static const PowerPlant* NineE;
    static const PowerPlant* NineD;
    static const PowerPlant* NineC;
    static const PowerPlant* NineB;
    static const PowerPlant* NineA;

private:
    static void CreateEntries();
    static void ClearEntries();
};
