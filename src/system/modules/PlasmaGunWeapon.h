#pragma once
// Plasma gun: heavy plasma bolts; its charge refills one fire interval after a shot.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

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

    static const PlasmaGunWeapon* SecondD;
    static const PlasmaGunWeapon* SecondE;
    static const PlasmaGunWeapon* ThirdD;
    static const PlasmaGunWeapon* ThirdE;
    static const PlasmaGunWeapon* FourD;
    static const PlasmaGunWeapon* FourE;

private:
    static void CreateEntries();
    static void ClearEntries();
};
