#pragma once
// Fragment cannon: one shot is a fan of twelve fragments, each taking a shell.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"
#include "system/modules/ModuleGrid.h"

class FragmentCanonWeapon final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    FragmentCanonWeapon(Key,
                        const std::string& code,
                        const ModuleGrade& grade_,
                        double damage_,
                        double speed_,
                        double temperatureIncr_,
                        double powerDraw_,
                        double power_,
                        double mass_,
                        int32_t fullAmmo_,
                        int32_t ammoPack_,
                        int32_t mClass_,
                        int32_t cost_);

    int32_t ammoPack = 0;
    double temperatureIncr = NaN;
    double powerDraw = NaN;

    ModuleParams GetParams() const override;

    // Every entry by size and grade; the names below are views of its cells.
    static ModuleGrid<FragmentCanonWeapon> grid;
    static const FragmentCanonWeapon* const& FirstD;
    static const FragmentCanonWeapon* const& SecondD;
    static const FragmentCanonWeapon* const& ThirdD;

private:
    static void CreateEntries();
    static void ClearEntries();
};
