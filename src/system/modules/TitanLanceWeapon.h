#pragma once
// Titan lance: a heavy beam with a one-degree arc.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

class TitanLanceWeapon final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    TitanLanceWeapon(Key,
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

    static const TitanLanceWeapon* SecondD;
    static const TitanLanceWeapon* ThirdD;
    static const TitanLanceWeapon* FourD;
    static const TitanLanceWeapon* FiveD;

private:
    static void CreateEntries();
    static void ClearEntries();
};
