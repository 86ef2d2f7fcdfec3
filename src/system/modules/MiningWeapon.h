#pragma once
// Mining laser: each shot advances the mining of the asteroid it hits.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"
#include "system/modules/ModuleGrid.h"

class MiningWeapon final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    MiningWeapon(Key,
                 const std::string& code,
                 const ModuleGrade& grade_,
                 double damage_,
                 double speed_,
                 double temperatureIncr_,
                 double powerDraw_,
                 double power_,
                 double mass_,
                 int32_t mClass_,
                 double degrees_,
                 int32_t cost_);

    double temperatureIncr = NaN;
    double powerDraw = NaN;

    ModuleParams GetParams() const override;

    // Every entry by size and grade; the names below are views of its cells.
    static ModuleGrid<MiningWeapon> grid;
    static const MiningWeapon* const& FirstD;
    static const MiningWeapon* const& SecondD;

private:
    static void CreateEntries();
    static void ClearEntries();
};
