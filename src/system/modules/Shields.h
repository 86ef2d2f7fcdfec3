/*
 * Declares the shield generator type with its regeneration values, hull mass limits and grade
 * coefficient, plus a named view of every catalogue entry. ModuleCatalogue creates and clears the
 * entries through friendship; other code reaches them as pointers to const.
 */
#pragma once
// Shield generator: shield strength for the ship's hull mass and its regeneration.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"
#include "system/modules/ModuleGrid.h"

class Shields final : public BaseModule {
    // Only this class and ModuleCatalogue can name this type, so the public constructor that
    // make_unique requires stays closed to other callers. Being explicit, it cannot be replaced by
    // a bare {}.
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    Shields(Key,
            const std::string& code,
            const ModuleGrade& grade_,
            double decr_koef_,
            double mClass_,
            double mass_,
            double power_,
            double reg_,
            double reg_broken_,
            double minMass_,
            double optimalMass_,
            double maxMass_,
            int32_t cost_);

    // The NaN defaults here make a value that was never assigned show up in any arithmetic; the
    // constructor overwrites all six.
    double reg_broken = NaN;
    double reg = NaN;
    double optimalMass = NaN;
    // In every table row minMass is below optimalMass, and optimalMass is below maxMass.
    double minMass = NaN;
    double maxMass = NaN;
    // Falls as the grade improves, so comparing it directly ranks shields backwards; GetParams
    // publishes 5 minus this value.
    double decr_koef = NaN;

    ModuleParams GetParams() const override;

    // Every entry by size and grade; the names below are views of its cells.
    static ModuleGrid<Shields> grid;
    // Reads through to the grid cell, so it must not be used for an entry before CreateEntries has
    // run.
    static const Shields* const& SecondE;
    static const Shields* const& SecondD;
    static const Shields* const& SecondC;
    static const Shields* const& SecondB;
    static const Shields* const& SecondA;
    static const Shields* const& ThirdE;
    static const Shields* const& ThirdD;
    static const Shields* const& ThirdC;
    static const Shields* const& ThirdB;
    static const Shields* const& ThirdA;
    static const Shields* const& FourE;
    static const Shields* const& FourD;
    static const Shields* const& FourC;
    static const Shields* const& FourB;
    static const Shields* const& FourA;
    static const Shields* const& FiveE;
    static const Shields* const& FiveD;
    static const Shields* const& FiveC;
    static const Shields* const& FiveB;
    static const Shields* const& FiveA;
    static const Shields* const& SixE;
    static const Shields* const& SixD;
    static const Shields* const& SixC;
    static const Shields* const& SixB;
    static const Shields* const& SixA;
    static const Shields* const& SevenE;
    static const Shields* const& SevenD;
    static const Shields* const& SevenC;
    static const Shields* const& SevenB;
    static const Shields* const& SevenA;
    static const Shields* const& EightE;
    static const Shields* const& EightD;
    static const Shields* const& EightC;
    static const Shields* const& EightB;
    static const Shields* const& EightA;

private:
    static void CreateEntries();
    static void ClearEntries();
};
