#pragma once
// Mining laser: each shot advances the mining of the asteroid it hits.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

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

    static const MiningWeapon* FirstD;
    static const MiningWeapon* SecondD;

private:
    static void CreateEntries();
    static void ClearEntries();
};
