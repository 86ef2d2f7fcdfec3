#pragma once
// Railgun: one slug at a time from a store of 200.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

class RailgunWeapon final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    RailgunWeapon(Key,
                  const std::string& code,
                  const ModuleGrade& grade_,
                  double damage_,
                  double speed_,
                  double temperatureIncr_,
                  double powerDraw_,
                  double power_,
                  double mass_,
                  int32_t mClass_,
                  int32_t cost_);

    double temperatureIncr = NaN;
    double powerDraw = NaN;

    ModuleParams GetParams() const override;

    static const RailgunWeapon* SecondD;
    static const RailgunWeapon* ThirdD;
    static const RailgunWeapon* FourD;
    static const RailgunWeapon* FiveD;

private:
    static void CreateEntries();
    static void ClearEntries();
};
