#pragma once
// Fragment cannon: one shot is a fan of twelve fragments, each taking a shell.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

class FragmentCanonWeapon final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    FragmentCanonWeapon(Key,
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
                        int32_t cost_);

    int32_t ammoPack = 0;
    double temperatureIncr = NaN;
    double powerDraw = NaN;

    ModuleParams GetParams() const override;

    static const FragmentCanonWeapon* FirstD;
    static const FragmentCanonWeapon* SecondD;
    static const FragmentCanonWeapon* ThirdD;

private:
    static void CreateEntries();
    static void ClearEntries();
};
