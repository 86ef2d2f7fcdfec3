#pragma once
// Pulse laser: fires laser bolts.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

class PulseLaserWeapon final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    PulseLaserWeapon(Key,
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

    static const PulseLaserWeapon* FirstD;
    static const PulseLaserWeapon* FirstE;
    static const PulseLaserWeapon* SecondD;
    static const PulseLaserWeapon* SecondE;
    static const PulseLaserWeapon* ThirdD;
    static const PulseLaserWeapon* ThirdE;
    static const PulseLaserWeapon* FourD;
    static const PulseLaserWeapon* FourE;

private:
    static void CreateEntries();
    static void ClearEntries();
};
