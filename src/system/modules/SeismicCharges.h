#pragma once
// Seismic charge launcher: fires charges that crack asteroids open.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"
#include "system/modules/ModuleGrid.h"

class SeismicCharges final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    SeismicCharges(Key,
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
    static ModuleGrid<SeismicCharges> grid;
    static const SeismicCharges* const& SecondD;

private:
    static void CreateEntries();
    static void ClearEntries();
};
