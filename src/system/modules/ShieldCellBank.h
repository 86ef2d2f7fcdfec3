#pragma once
// Shield cell bank: charges that refill the shield for a few seconds and heat the ship.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"
#include "system/modules/ModuleGrid.h"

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

    // Every entry by size and grade; the names below are views of its cells.
    static ModuleGrid<ShieldCellBank> grid;
    static const ShieldCellBank* const& FirstD;
    static const ShieldCellBank* const& FirstA;
    static const ShieldCellBank* const& ThirdD;
    static const ShieldCellBank* const& ThirdA;
    static const ShieldCellBank* const& FiveD;
    static const ShieldCellBank* const& FiveA;
    static const ShieldCellBank* const& SixD;
    static const ShieldCellBank* const& SixA;

private:
    static void CreateEntries();
    static void ClearEntries();
};
