/*
 * Declares a pulse laser entry and its static catalogue of D and E grades in sizes 1 to 4, filled
 * and emptied through private methods open to ModuleCatalogue.
 */
#pragma once
// Pulse laser: fires laser bolts.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"
#include "system/modules/ModuleGrid.h"

class PulseLaserWeapon final : public BaseModule {
    struct Key {
        // Explicit, so {} can't stand in for a Key and the public constructor stays closed to code
        // that can't name this private type.
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    PulseLaserWeapon(Key,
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

    // Both start as NaN so that a missing value shows up in later sums. powerDraw is separate from
    // power, which the constructor takes as its own argument.
    double temperatureIncr = NaN;
    double powerDraw = NaN;

    ModuleParams GetParams() const override;

    // Every entry by size and grade; the names below are views of its cells.
    static ModuleGrid<PulseLaserWeapon> grid;
    static const PulseLaserWeapon* const& FirstD;
    static const PulseLaserWeapon* const& FirstE;
    static const PulseLaserWeapon* const& SecondD;
    static const PulseLaserWeapon* const& SecondE;
    static const PulseLaserWeapon* const& ThirdD;
    static const PulseLaserWeapon* const& ThirdE;
    static const PulseLaserWeapon* const& FourD;
    static const PulseLaserWeapon* const& FourE;

private:
    static void CreateEntries();
    static void ClearEntries();
};
