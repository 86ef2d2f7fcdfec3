#pragma once
// Gauss gun: one charged shot, recharged one fire interval after the last.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"
#include "system/modules/ModuleGrid.h"

class GaussWeapon final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    GaussWeapon(Key,
                const std::string& code,
                const ModuleGrade& grade_,
                double damage_,
                double speed_,
                double temperatureIncr_,
                double powerDraw_,
                double power_,
                double mass_,
                int32_t mClass_,
                int32_t cost_);

    double temperatureIncr = NaN;
    double powerDraw = NaN;

    ModuleParams GetParams() const override;

    // Every entry by size and grade; the names below are views of its cells.
    static ModuleGrid<GaussWeapon> grid;
    static const GaussWeapon* const& SecondD;
    static const GaussWeapon* const& ThirdD;
    static const GaussWeapon* const& FourD;

private:
    static void CreateEntries();
    static void ClearEntries();
};
