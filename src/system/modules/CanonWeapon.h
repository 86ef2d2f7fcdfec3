#pragma once
// Cannon with a magazine: one kinetic bullet per shot, reloaded from its store.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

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

    static const CanonWeapon* FirstD;
    static const CanonWeapon* FirstE;
    static const CanonWeapon* SecondD;
    static const CanonWeapon* SecondE;
    static const CanonWeapon* ThirdD;
    static const CanonWeapon* ThirdE;
    static const CanonWeapon* FourD;
    static const CanonWeapon* FourE;

private:
    static void CreateEntries();
    static void ClearEntries();
};
