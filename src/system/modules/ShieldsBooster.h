/*
 * Declares the shield booster type, its boost value and one static pointer for each of its five
 * grades, which ModuleCatalogue has filled and cleared through the private methods.
 */
#pragma once
// Shield booster: raises the shield maximum by a percentage; fitted boosters add up.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

class ShieldsBooster final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    ShieldsBooster(Key,
                   const std::string& code,
                   const ModuleGrade& grade_,
                   double power_,
                   double mass_,
                   double mClass_,
                   double boostPercent_,
                   int32_t cost_);

    // A percentage, not a fraction: 20 stands for 20 percent.
    double boostPercent = NaN;

    ModuleParams GetParams() const override;

    // The entry is const but the pointer is not, since CreateEntries and ClearEntries assign to
    // it.
    static const ShieldsBooster* BoosterE;
    static const ShieldsBooster* BoosterD;
    static const ShieldsBooster* BoosterC;
    static const ShieldsBooster* BoosterB;
    static const ShieldsBooster* BoosterA;

private:
    static void CreateEntries();
    static void ClearEntries();
};
