/*
 * Declares the thruster module type and its shared table. The steps that fill and empty the grid
 * are private, so outside the class only its friend ModuleCatalogue can run them. Other code reads
 * entries through the grid or through the names, each an alias of one cell, and the names give
 * access to const modules only.
 */
#pragma once
// Thrusters: the ship mass they drive at the hull type's full speed, and the mass they are rated for.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"
#include "system/modules/ModuleGrid.h"

class Thrusters final : public BaseModule {
    // std::make_unique needs a public constructor, so this private tag does the guarding: outside
    // code cannot name Key, and the explicit constructor stops it from passing {} instead.
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    Thrusters(Key,
              const std::string& code,
              const ModuleGrade& grade_,
              double mass_,
              double power_,
              int32_t mClass_,
              double shipMassOptimal_,
              double maxShipMass_,
              int32_t cost_);

    // NaN stands for a limit not yet set; the constructor overwrites both.
    double maxShipMass = NaN;
    double shipMassOptimal = NaN;

    ModuleParams GetParams() const override;

    // Every entry by size and grade; the names below are views of its cells.
    static ModuleGrid<Thrusters> grid;
    // A reference to a const pointer: reading it gives what the cell holds at that moment, and the
    // cell cannot be changed through the name.
    static const Thrusters* const& SecondE;
    static const Thrusters* const& SecondD;
    static const Thrusters* const& SecondC;
    static const Thrusters* const& SecondB;
    static const Thrusters* const& SecondA;
    static const Thrusters* const& ThirdE;
    static const Thrusters* const& ThirdD;
    static const Thrusters* const& ThirdC;
    static const Thrusters* const& ThirdB;
    static const Thrusters* const& ThirdA;
    static const Thrusters* const& FourE;
    static const Thrusters* const& FourD;
    static const Thrusters* const& FourC;
    static const Thrusters* const& FourB;
    static const Thrusters* const& FourA;
    static const Thrusters* const& FiveE;
    static const Thrusters* const& FiveD;
    static const Thrusters* const& FiveC;
    static const Thrusters* const& FiveB;
    static const Thrusters* const& FiveA;
    static const Thrusters* const& SixE;
    static const Thrusters* const& SixD;
    static const Thrusters* const& SixC;
    static const Thrusters* const& SixB;
    static const Thrusters* const& SixA;
    static const Thrusters* const& SevenE;
    static const Thrusters* const& SevenD;
    static const Thrusters* const& SevenC;
    static const Thrusters* const& SevenB;
    static const Thrusters* const& SevenA;
    static const Thrusters* const& EightE;
    static const Thrusters* const& EightD;
    static const Thrusters* const& EightC;
    static const Thrusters* const& EightB;
    static const Thrusters* const& EightA;

private:
    static void CreateEntries();
    static void ClearEntries();
};
