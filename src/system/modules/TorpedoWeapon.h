#pragma once
// Torpedo launcher: launches heavy homing torpedoes from its stock.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

class TorpedoWeapon final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    TorpedoWeapon(Key,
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

    ModuleParams GetParams() const override;

    static const TorpedoWeapon* FirstD;
    static const TorpedoWeapon* SecondD;
    static const TorpedoWeapon* ThirdD;
    static const TorpedoWeapon* FourD;

private:
    static void CreateEntries();
    static void ClearEntries();
};
