/*
 * Declares the fuel scoop entries and gives each combination of sizes 1 to 8 and grades E to A a
 * fixed name. The named entries are shared static state, and the two private static methods that
 * manage them can be reached from ModuleCatalogue through the friend declaration. Other code reads
 * an entry through its name or through the grid.
 */
#pragma once
// Fuel scoop: refuels the ship near a star at up to scoopSpeed fuel per second.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"
#include "system/modules/ModuleGrid.h"

class FuelScoop final : public BaseModule {
    // Passkey for the constructor: it must be public for std::make_unique to call it, but only
    // this class and its friend can name a Key.
    struct Key {
        // Being explicit, it also stops outside code from passing a bare {} as the key.
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    FuelScoop(Key,
              const std::string& code,
              const ModuleGrade& grade_,
              double mass_,
              double power_,
              int32_t mClass_,
              double scoopSpeed_,
              int32_t cost_);

    // NaN until the constructor sets it, so arithmetic on an unset value gives NaN rather than a
    // believable number.
    double scoopSpeed = NaN;

    ModuleParams GetParams() const override;

    // Every entry by size and grade; the names below are views of its cells.
    static ModuleGrid<FuelScoop> grid;
    // A reference to a pointer, not a pointer: it follows later changes to its cell, while a
    // copied pointer does not.
    static const FuelScoop* const& FirstE;
    static const FuelScoop* const& FirstD;
    static const FuelScoop* const& FirstC;
    static const FuelScoop* const& FirstB;
    static const FuelScoop* const& FirstA;
    static const FuelScoop* const& SecondE;
    static const FuelScoop* const& SecondD;
    static const FuelScoop* const& SecondC;
    static const FuelScoop* const& SecondB;
    static const FuelScoop* const& SecondA;
    static const FuelScoop* const& ThirdE;
    static const FuelScoop* const& ThirdD;
    static const FuelScoop* const& ThirdC;
    static const FuelScoop* const& ThirdB;
    static const FuelScoop* const& ThirdA;
    static const FuelScoop* const& FourE;
    static const FuelScoop* const& FourD;
    static const FuelScoop* const& FourC;
    static const FuelScoop* const& FourB;
    static const FuelScoop* const& FourA;
    static const FuelScoop* const& FiveE;
    static const FuelScoop* const& FiveD;
    static const FuelScoop* const& FiveC;
    static const FuelScoop* const& FiveB;
    static const FuelScoop* const& FiveA;
    static const FuelScoop* const& SixE;
    static const FuelScoop* const& SixD;
    static const FuelScoop* const& SixC;
    static const FuelScoop* const& SixB;
    static const FuelScoop* const& SixA;
    static const FuelScoop* const& SevenE;
    static const FuelScoop* const& SevenD;
    static const FuelScoop* const& SevenC;
    static const FuelScoop* const& SevenB;
    static const FuelScoop* const& SevenA;
    static const FuelScoop* const& EightE;
    static const FuelScoop* const& EightD;
    static const FuelScoop* const& EightC;
    static const FuelScoop* const& EightB;
    static const FuelScoop* const& EightA;

private:
    static void CreateEntries();
    static void ClearEntries();
};
