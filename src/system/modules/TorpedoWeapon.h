#pragma once
// Torpedo launcher: launches heavy homing torpedoes from its stock.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"
#include "system/modules/ModuleGrid.h"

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

    // Every entry by size and grade; the names below are views of its cells.
    static ModuleGrid<TorpedoWeapon> grid;
    static const TorpedoWeapon* const& FirstD;
    static const TorpedoWeapon* const& SecondD;
    static const TorpedoWeapon* const& ThirdD;
    static const TorpedoWeapon* const& FourD;

private:
    static void CreateEntries();
    static void ClearEntries();
};
