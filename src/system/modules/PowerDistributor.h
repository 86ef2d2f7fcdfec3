#pragma once
// Power distributor: the weapon, system and engine energy stores and their refill rates.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

class PowerDistributor final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    PowerDistributor(Key,
                     const std::string& code,
                     const ModuleGrade& grade_,
                     int32_t mClass_,
                     double mass_,
                     double power_,
                     double powerCapacityWep_,
                     double powerDistWep_,
                     double powerCapacityEng_,
                     double powerDistEng_,
                     double powerCapacitySys_,
                     double powerDistSys_,
                     int32_t cost_);

    double powerDistWep = NaN;
    double powerDistSys = NaN;
    double powerDistEng = NaN;
    double powerCapacityWep = NaN;
    double powerCapacitySys = NaN;
    double powerCapacityEng = NaN;

    ModuleParams GetParams() const override;

    static const PowerDistributor* FirstE;
    static const PowerDistributor* FirstD;
    static const PowerDistributor* FirstC;
    static const PowerDistributor* FirstB;
    static const PowerDistributor* FirstA;
    static const PowerDistributor* SecondE;
    static const PowerDistributor* SecondD;
    static const PowerDistributor* SecondC;
    static const PowerDistributor* SecondB;
    static const PowerDistributor* SecondA;
    static const PowerDistributor* ThirdE;
    static const PowerDistributor* ThirdD;
    static const PowerDistributor* ThirdC;
    static const PowerDistributor* ThirdB;
    static const PowerDistributor* ThirdA;
    static const PowerDistributor* FourE;
    static const PowerDistributor* FourD;
    static const PowerDistributor* FourC;
    static const PowerDistributor* FourB;
    static const PowerDistributor* FourA;
    static const PowerDistributor* FiveE;
    static const PowerDistributor* FiveD;
    static const PowerDistributor* FiveC;
    static const PowerDistributor* FiveB;
    static const PowerDistributor* FiveA;
    static const PowerDistributor* SixE;
    static const PowerDistributor* SixD;
    static const PowerDistributor* SixC;
    static const PowerDistributor* SixB;
    static const PowerDistributor* SixA;
    static const PowerDistributor* SevenE;
    static const PowerDistributor* SevenD;
    static const PowerDistributor* SevenC;
    static const PowerDistributor* SevenB;
    static const PowerDistributor* SevenA;
    static const PowerDistributor* EightE;
    static const PowerDistributor* EightD;
    static const PowerDistributor* EightC;
    static const PowerDistributor* EightB;
    static const PowerDistributor* EightA;

private:
    static void CreateEntries();
    static void ClearEntries();
};
