/*
 * Declares a power plant entry and the static catalogue that holds one for each size from 2 to 9
 * and grade from E to A. The friend ModuleCatalogue can fill and empty that catalogue through the
 * private static methods, while other code reads entries by name or through the public grid.
 */
#pragma once
// Power plant: generates the power that all running modules draw.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"
#include "system/modules/ModuleGrid.h"

class PowerPlant final : public BaseModule {
    struct Key {
        // Being explicit, it can't be invoked by passing {}, which would otherwise let code that
        // can't name Key construct a plant through the public constructor. That constructor has to
        // be public for make_unique to reach it.
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    PowerPlant(Key,
               const std::string& code,
               const ModuleGrade& grade_,
               double mass_,
               double powerGen_,
               int32_t mClass_,
               double heatEfficiency_,
               int32_t cost_);

    // Power generated, as opposed to power used. It stays NaN until the constructor sets it, and
    // the integrity is worked out from it there.
    double powerGen = NaN;

    ModuleParams GetParams() const override;

    // Every entry by size and grade; the names below are views of its cells.
    static ModuleGrid<PowerPlant> grid;
    // A reference to a const pointer, not a copy of one: it follows its cell when the cell is
    // filled or cleared, and code can't redirect the cell through it.
    static const PowerPlant* const& SecondE;
    static const PowerPlant* const& SecondD;
    static const PowerPlant* const& SecondC;
    static const PowerPlant* const& SecondB;
    static const PowerPlant* const& SecondA;
    static const PowerPlant* const& ThirdE;
    static const PowerPlant* const& ThirdD;
    static const PowerPlant* const& ThirdC;
    static const PowerPlant* const& ThirdB;
    static const PowerPlant* const& ThirdA;
    static const PowerPlant* const& FourE;
    static const PowerPlant* const& FourD;
    static const PowerPlant* const& FourC;
    static const PowerPlant* const& FourB;
    static const PowerPlant* const& FourA;
    static const PowerPlant* const& FiveE;
    static const PowerPlant* const& FiveD;
    static const PowerPlant* const& FiveC;
    static const PowerPlant* const& FiveB;
    static const PowerPlant* const& FiveA;
    static const PowerPlant* const& SixE;
    static const PowerPlant* const& SixD;
    static const PowerPlant* const& SixC;
    static const PowerPlant* const& SixB;
    static const PowerPlant* const& SixA;
    static const PowerPlant* const& SevenE;
    static const PowerPlant* const& SevenD;
    static const PowerPlant* const& SevenC;
    static const PowerPlant* const& SevenB;
    static const PowerPlant* const& SevenA;
    static const PowerPlant* const& EightE;
    static const PowerPlant* const& EightD;
    static const PowerPlant* const& EightC;
    static const PowerPlant* const& EightB;
    static const PowerPlant* const& EightA;
    static const PowerPlant* const& NineE;
    static const PowerPlant* const& NineD;
    static const PowerPlant* const& NineC;
    static const PowerPlant* const& NineB;
    static const PowerPlant* const& NineA;

private:
    static void CreateEntries();
    static void ClearEntries();
};
