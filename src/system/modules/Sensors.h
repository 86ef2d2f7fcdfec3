/*
 * Declares the sensor module type, its one extra value, the range, and the named views of its
 * catalogue entries. Construction and the filling and clearing of the grid are limited to the
 * class itself and ModuleCatalogue, while other code reads the finished entries through const
 * pointers.
 */
#pragma once
// Sensors: how far, in light-seconds, the ship sees other ships.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"
#include "system/modules/ModuleGrid.h"

class Sensors final : public BaseModule {
    // A pass for the constructor. make_unique needs that constructor to be public, but only this
    // class and its friend can name Key; the explicit default constructor also stops a caller from
    // passing a bare {} instead.
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    Sensors(Key,
            const std::string& code,
            const ModuleGrade& grade_,
            double mClass_,
            double mass_,
            double power_,
            double rangeFactor_,
            int32_t cost_);

    // Stays NaN until the constructor computes it from the range factor.
    double distance = NaN;

    ModuleParams GetParams() const override;

    // Every entry by size and grade; the names below are views of its cells.
    static ModuleGrid<Sensors> grid;
    // A reference to a const pointer to a const entry: callers can change neither the entry nor
    // the cell through it.
    static const Sensors* const& FirstE;
    static const Sensors* const& FirstD;
    static const Sensors* const& FirstC;
    static const Sensors* const& FirstB;
    static const Sensors* const& FirstA;
    static const Sensors* const& SecondE;
    static const Sensors* const& SecondD;
    static const Sensors* const& SecondC;
    static const Sensors* const& SecondB;
    static const Sensors* const& SecondA;
    static const Sensors* const& ThirdE;
    static const Sensors* const& ThirdD;
    static const Sensors* const& ThirdC;
    static const Sensors* const& ThirdB;
    static const Sensors* const& ThirdA;
    static const Sensors* const& FourE;
    static const Sensors* const& FourD;
    static const Sensors* const& FourC;
    static const Sensors* const& FourB;
    static const Sensors* const& FourA;
    static const Sensors* const& FiveE;
    static const Sensors* const& FiveD;
    static const Sensors* const& FiveC;
    static const Sensors* const& FiveB;
    static const Sensors* const& FiveA;
    static const Sensors* const& SixE;
    static const Sensors* const& SixD;
    static const Sensors* const& SixC;
    static const Sensors* const& SixB;
    static const Sensors* const& SixA;
    static const Sensors* const& SevenE;
    static const Sensors* const& SevenD;
    static const Sensors* const& SevenC;
    static const Sensors* const& SevenB;
    static const Sensors* const& SevenA;
    static const Sensors* const& EightE;
    static const Sensors* const& EightD;
    static const Sensors* const& EightC;
    static const Sensors* const& EightB;
    static const Sensors* const& EightA;
    static const Sensors* const& NineE;
    static const Sensors* const& NineD;

private:
    // Private, so that filling and clearing are left to ModuleCatalogue, which must call this
    // before the names are used.
    static void CreateEntries();
    static void ClearEntries();
};
