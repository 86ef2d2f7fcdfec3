#pragma once
// Missile rack: launches homing missiles from its stock.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

class MissileWeapon final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    MissileWeapon(Key,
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

    static const MissileWeapon* FirstD;
    static const MissileWeapon* SecondD;
    static const MissileWeapon* ThirdD;
    static const MissileWeapon* FourD;

private:
    static void CreateEntries();
    static void ClearEntries();
};
