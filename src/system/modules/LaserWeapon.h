#pragma once
// Beam laser.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

class LaserWeapon final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    LaserWeapon(Key,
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

    static const LaserWeapon* FirstD;
    static const LaserWeapon* FirstE;
    static const LaserWeapon* SecondD;
    static const LaserWeapon* SecondE;
    static const LaserWeapon* ThirdD;
    static const LaserWeapon* ThirdE;
    static const LaserWeapon* FourD;

private:
    static void CreateEntries();
    static void ClearEntries();
};
