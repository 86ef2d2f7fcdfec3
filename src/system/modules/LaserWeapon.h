/*
 * Declares the laser module, with its own heat and draw fields next to the stats it inherits from
 * BaseModule, and names for its seven entries.
 */
#pragma once
// Beam laser.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"
#include "system/modules/ModuleGrid.h"

class LaserWeapon final : public BaseModule {
    // Only this class and ModuleCatalogue can name this type, so only they can call the
    // constructor directly.
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    LaserWeapon(Key,
                const std::string& code,
                const ModuleGrade& grade_,
                double damage_,
                double speed_,
                double temperatureIncr_,
                double powerDraw_,
                double power_,
                double mass_,
                int32_t mClass_,
                double degrees_,
                int32_t cost_);

    // Set by the constructor; NaN before that, so a forgotten value spreads through calculations
    // instead of passing as zero.
    double temperatureIncr = NaN;
    double powerDraw = NaN;

    ModuleParams GetParams() const override;

    // Every entry by size and grade; the names below are views of its cells.
    static ModuleGrid<LaserWeapon> grid;
    // Reads through to the grid cell, so take the pointer only after the entries have been
    // created.
    static const LaserWeapon* const& FirstD;
    static const LaserWeapon* const& FirstE;
    static const LaserWeapon* const& SecondD;
    static const LaserWeapon* const& SecondE;
    static const LaserWeapon* const& ThirdD;
    static const LaserWeapon* const& ThirdE;
    static const LaserWeapon* const& FourD;

private:
    static void CreateEntries();
    static void ClearEntries();
};
