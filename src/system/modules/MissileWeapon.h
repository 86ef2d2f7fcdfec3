/*
 * Describes the missile-rack entries of the catalogue, which are made and dropped only through
 * ModuleCatalogue and read through the grid or its four named cells.
 */
#pragma once
// Missile rack: launches homing missiles from its stock.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"
#include "system/modules/ModuleGrid.h"

class MissileWeapon final : public BaseModule {
    // Lets the constructor be public, as std::make_unique needs, while only this class and its
    // friend can name the argument it asks for.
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

    // Declared here and not inherited; NaN until the constructor body assigns it.
    double temperatureIncr = NaN;
    double powerDraw = NaN;

    ModuleParams GetParams() const override;

    // Every entry by size and grade; the names below are views of its cells.
    static ModuleGrid<MissileWeapon> grid;
    static const MissileWeapon* const& FirstD;
    static const MissileWeapon* const& SecondD;
    static const MissileWeapon* const& ThirdD;
    static const MissileWeapon* const& FourD;

private:
    // Overwrites the grid cells, so it belongs to a build of the whole catalogue and not to a
    // single lookup.
    static void CreateEntries();
    static void ClearEntries();
};
