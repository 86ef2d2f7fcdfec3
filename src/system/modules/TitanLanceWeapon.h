#pragma once
// Titan lance: a heavy beam with a one-degree arc.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"
#include "system/modules/ModuleGrid.h"

class TitanLanceWeapon final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    TitanLanceWeapon(Key,
                     const std::string& code,
                     const ModuleGrade& grade_,
                     double damage_,
                     double speed_,
                     double temperatureIncr_,
                     double powerDraw_,
                     double power_,
                     double mass_,
                     int32_t mClass_,
                     int32_t degrees_,
                     int32_t cost_);

    double temperatureIncr = NaN;
    double powerDraw = NaN;

    ModuleParams GetParams() const override;

    // Every entry by size and grade; the names below are views of its cells.
    static ModuleGrid<TitanLanceWeapon> grid;
    static const TitanLanceWeapon* const& SecondD;
    static const TitanLanceWeapon* const& ThirdD;
    static const TitanLanceWeapon* const& FourD;
    static const TitanLanceWeapon* const& FiveD;

private:
    static void CreateEntries();
    static void ClearEntries();
};
