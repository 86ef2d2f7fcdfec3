#pragma once
// Mine layer: drops mines, up to three per drop, reloading three at a time.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"
#include "system/modules/ModuleGrid.h"

class MineWeapon final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    MineWeapon(Key,
               const std::string& code,
               const ModuleGrade& grade_,
               double damage_,
               double speed_,
               double temperatureIncr_,
               double powerDraw_,
               double power_,
               double mass_,
               int32_t fullAmmo_,
               int32_t mClass_,
               int32_t cost_);

    double temperatureIncr = NaN;
    double powerDraw = NaN;
    int32_t ammoPack = 0;

    ModuleParams GetParams() const override;

    // Every entry by size and grade; the names below are views of its cells.
    static ModuleGrid<MineWeapon> grid;
    static const MineWeapon* const& SecondD;
    static const MineWeapon* const& ThirdD;

private:
    static void CreateEntries();
    static void ClearEntries();
};
