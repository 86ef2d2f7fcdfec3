#pragma once
// Plasma gun: heavy plasma bolts; its charge refills one fire interval after a shot.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"
#include "system/modules/ModuleGrid.h"

class PlasmaGunWeapon final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    PlasmaGunWeapon(Key,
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
    static ModuleGrid<PlasmaGunWeapon> grid;
    static const PlasmaGunWeapon* const& SecondD;
    static const PlasmaGunWeapon* const& SecondE;
    static const PlasmaGunWeapon* const& ThirdD;
    static const PlasmaGunWeapon* const& ThirdE;
    static const PlasmaGunWeapon* const& FourD;
    static const PlasmaGunWeapon* const& FourE;

private:
    static void CreateEntries();
    static void ClearEntries();
};
