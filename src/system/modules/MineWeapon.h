#pragma once
// Mine layer: drops mines, up to three per drop, reloading three at a time.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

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

    static const MineWeapon* SecondD;
    static const MineWeapon* ThirdD;

private:
    static void CreateEntries();
    static void ClearEntries();
};
