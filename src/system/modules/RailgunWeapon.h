#pragma once
// Railgun: one slug at a time from a store of 200.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"
#include "system/modules/ModuleGrid.h"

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

    // Every entry by size and grade; the names below are views of its cells.
    static ModuleGrid<RailgunWeapon> grid;
    static const RailgunWeapon* const& SecondD;
    static const RailgunWeapon* const& ThirdD;
    static const RailgunWeapon* const& FourD;
    static const RailgunWeapon* const& FiveD;

private:
    static void CreateEntries();
    static void ClearEntries();
};
