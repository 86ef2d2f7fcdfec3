/*
 * Describes a power distributor as a fixed set of figures and gives static access to a catalogue
 * of such entries by size and grade. CreateEntries and ClearEntries are private, so outside this
 * class only the friend ModuleCatalogue can call them. Readers go through the grid or the named
 * references, and these reflect whatever the grid cells hold at the moment of reading. The entries
 * are seen through pointers to const, so one entry can be shared by many readers.
 */
#pragma once
// Power distributor: the weapon, system and engine energy stores and their refill rates.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"
#include "system/modules/ModuleGrid.h"

class PowerDistributor final : public BaseModule {
    struct Key {
        // The explicit constructor stops a caller from passing a bare {} in place of a Key. Key is
        // private as well, so only this class and its friend can name it, although the
        // PowerDistributor constructor is public.
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    // Each capacity comes before its rate here, in the order Wep, Eng, Sys, while the fields below
    // run Wep, Sys, Eng. Neighbouring arguments are all double, so a swapped pair still compiles.
    PowerDistributor(Key,
                     const std::string& code,
                     const ModuleGrade& grade_,
                     int32_t mClass_,
                     double mass_,
                     double power_,
                     double powerCapacityWep_,
                     double powerDistWep_,
                     double powerCapacityEng_,
                     double powerDistEng_,
                     double powerCapacitySys_,
                     double powerDistSys_,
                     int32_t cost_);

    // NaN marks a figure that was not set: it spreads through arithmetic instead of passing for a
    // real zero.
    double powerDistWep = NaN;
    double powerDistSys = NaN;
    double powerDistEng = NaN;
    double powerCapacityWep = NaN;
    double powerCapacitySys = NaN;
    double powerCapacityEng = NaN;

    ModuleParams GetParams() const override;

    // Every entry by size and grade; the names below are views of its cells.
    static ModuleGrid<PowerDistributor> grid;
    static const PowerDistributor* const& FirstE;
    static const PowerDistributor* const& FirstD;
    static const PowerDistributor* const& FirstC;
    static const PowerDistributor* const& FirstB;
    static const PowerDistributor* const& FirstA;
    static const PowerDistributor* const& SecondE;
    static const PowerDistributor* const& SecondD;
    static const PowerDistributor* const& SecondC;
    static const PowerDistributor* const& SecondB;
    static const PowerDistributor* const& SecondA;
    static const PowerDistributor* const& ThirdE;
    static const PowerDistributor* const& ThirdD;
    static const PowerDistributor* const& ThirdC;
    static const PowerDistributor* const& ThirdB;
    static const PowerDistributor* const& ThirdA;
    static const PowerDistributor* const& FourE;
    static const PowerDistributor* const& FourD;
    static const PowerDistributor* const& FourC;
    static const PowerDistributor* const& FourB;
    static const PowerDistributor* const& FourA;
    static const PowerDistributor* const& FiveE;
    static const PowerDistributor* const& FiveD;
    static const PowerDistributor* const& FiveC;
    static const PowerDistributor* const& FiveB;
    static const PowerDistributor* const& FiveA;
    static const PowerDistributor* const& SixE;
    static const PowerDistributor* const& SixD;
    static const PowerDistributor* const& SixC;
    static const PowerDistributor* const& SixB;
    static const PowerDistributor* const& SixA;
    static const PowerDistributor* const& SevenE;
    static const PowerDistributor* const& SevenD;
    static const PowerDistributor* const& SevenC;
    static const PowerDistributor* const& SevenB;
    static const PowerDistributor* const& SevenA;
    static const PowerDistributor* const& EightE;
    static const PowerDistributor* const& EightD;
    static const PowerDistributor* const& EightC;
    static const PowerDistributor* const& EightB;
    static const PowerDistributor* const& EightA;

private:
    static void CreateEntries();
    static void ClearEntries();
};
