/*
 * Describes the life-support entries of the module catalogue and gives access to them by size and
 * grade. ModuleCatalogue, as a friend, runs the private functions that fill and empty the grid.
 * Readers use the grid or the named references, which show nullptr until the entries are built.
 */
#pragma once
// Life support: the reserve in seconds, bought back at stations like ammunition.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"
#include "system/modules/ModuleGrid.h"

class LifeSupport final : public BaseModule {
    // Passkey: the constructor is public, but only this class and its friend can name Key, so
    // other code cannot make entries. `explicit` stops a bare {} from standing in for it.
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    // The size comes before mass and power here and is a double, unlike in the weapon kinds.
    // Neighbouring doubles can be swapped without a compile error.
    LifeSupport(Key,
                const std::string& code,
                const ModuleGrade& grade_,
                double mClass_,
                double mass_,
                double power_,
                double timeSec_,
                int32_t cost_);

    // NaN until set; it spreads through arithmetic, so an unset reserve cannot pass for zero
    // seconds.
    double timeSec = NaN;

    ModuleParams GetParams() const override;

    // Every entry by size and grade; the names below are views of its cells.
    static ModuleGrid<LifeSupport> grid;
    // A reference to the grid's pointer, not a copy of it, so it follows each fill and clear.
    static const LifeSupport* const& FirstE;
    static const LifeSupport* const& FirstD;
    static const LifeSupport* const& FirstC;
    static const LifeSupport* const& FirstB;
    static const LifeSupport* const& FirstA;
    static const LifeSupport* const& SecondE;
    static const LifeSupport* const& SecondD;
    static const LifeSupport* const& SecondC;
    static const LifeSupport* const& SecondB;
    static const LifeSupport* const& SecondA;
    static const LifeSupport* const& ThirdE;
    static const LifeSupport* const& ThirdD;
    static const LifeSupport* const& ThirdC;
    static const LifeSupport* const& ThirdB;
    static const LifeSupport* const& ThirdA;
    static const LifeSupport* const& FourE;
    static const LifeSupport* const& FourD;
    static const LifeSupport* const& FourC;
    static const LifeSupport* const& FourB;
    static const LifeSupport* const& FourA;
    static const LifeSupport* const& FiveE;
    static const LifeSupport* const& FiveD;
    static const LifeSupport* const& FiveC;
    static const LifeSupport* const& FiveB;
    static const LifeSupport* const& FiveA;
    static const LifeSupport* const& SixE;
    static const LifeSupport* const& SixD;
    static const LifeSupport* const& SixC;
    static const LifeSupport* const& SixB;
    static const LifeSupport* const& SixA;

private:
    static void CreateEntries();
    static void ClearEntries();
};
