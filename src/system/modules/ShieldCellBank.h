#pragma once
// Shield cell bank: charges that refill the shield for a few seconds and heat the ship.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

class ShieldCellBank final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    ShieldCellBank(Key,
                   const std::string& code,
                   const ModuleGrade& grade_,
                   int32_t mClass_,
                   double mass_,
                   int32_t integrity_,
                   double power_,
                   int32_t fullAmmo_,
                   double duration_,
                   int32_t shieldPerSec_,
                   double heatEfficiency_,
                   int32_t cost_);

    double duration = NaN;
    double shieldPerSec = NaN;

    ModuleParams GetParams() const override;

    static const ShieldCellBank* FirstD;
    static const ShieldCellBank* FirstA;
    static const ShieldCellBank* ThirdD;
    static const ShieldCellBank* ThirdA;
    static const ShieldCellBank* FiveD;
    static const ShieldCellBank* FiveA;
    static const ShieldCellBank* SixD;
    static const ShieldCellBank* SixA;

private:
    static void CreateEntries();
    static void ClearEntries();
};
