#pragma once
// Cannon with a magazine: one kinetic bullet per shot, reloaded from its store.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"
#include "system/modules/ModuleGrid.h"

class CanonWeapon final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    CanonWeapon(Key,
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
                int32_t degrees_,
                int32_t cost_);

    int32_t ammoPack = 0;
    double temperatureIncr = NaN;
    double powerDraw = NaN;

    ModuleParams GetParams() const override;

    // Every entry by size and grade; the names below are views of its cells.
    static ModuleGrid<CanonWeapon> grid;
    static const CanonWeapon* const& FirstD;
    static const CanonWeapon* const& FirstE;
    static const CanonWeapon* const& SecondD;
    static const CanonWeapon* const& SecondE;
    static const CanonWeapon* const& ThirdD;
    static const CanonWeapon* const& ThirdE;
    static const CanonWeapon* const& FourD;
    static const CanonWeapon* const& FourE;

private:
    static void CreateEntries();
    static void ClearEntries();
};
