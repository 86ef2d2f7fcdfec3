/*
 * Declares the drive's own figures next to what it inherits, and the static table that holds the
 * finished drives. Entries are handed out as pointers to const, so code that uses a drive reads
 * shared data and cannot change it through these names.
 */
#pragma once
// Deep-space drive: sets the jump range for the ship's mass, the fuel a jump costs and the warp time.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"
#include "system/modules/ModuleGrid.h"

class DeepSpaceDrive final : public BaseModule {
    // Acts as a pass for the constructor, which has to be public for std::make_unique. Code
    // outside the class and its friend cannot name this type, and the explicit constructor rules
    // out a bare {} in its place.
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    DeepSpaceDrive(Key,
                   const std::string& code,
                   const ModuleGrade& grade_,
                   double mass_,
                   double power_,
                   int32_t mClass_,
                   double maxFuel_,
                   double optimalMass_,
                   int32_t subClassMultiplier_,
                   double classConstant_,
                   int32_t cost_);

    // NaN stands for not yet set and carries through arithmetic, so a forgotten assignment shows
    // up in results instead of passing as zero. The constructor overwrites all five of these
    // fields.
    double maxFuel = NaN;
    double optimalMass = NaN;
    double bootTime = NaN;
    double subClassMultiplier = NaN;
    double classConstant = NaN;

    ModuleParams GetParams() const override;

    // Every entry by size and grade; the names below are views of its cells.
    static ModuleGrid<DeepSpaceDrive> grid;
    static const DeepSpaceDrive* const& SecondE;
    static const DeepSpaceDrive* const& SecondD;
    static const DeepSpaceDrive* const& SecondC;
    static const DeepSpaceDrive* const& SecondB;
    static const DeepSpaceDrive* const& SecondA;
    static const DeepSpaceDrive* const& ThirdE;
    static const DeepSpaceDrive* const& ThirdD;
    static const DeepSpaceDrive* const& ThirdC;
    static const DeepSpaceDrive* const& ThirdB;
    static const DeepSpaceDrive* const& ThirdA;
    static const DeepSpaceDrive* const& FourE;
    static const DeepSpaceDrive* const& FourD;
    static const DeepSpaceDrive* const& FourC;
    static const DeepSpaceDrive* const& FourB;
    static const DeepSpaceDrive* const& FourA;
    static const DeepSpaceDrive* const& FiveE;
    static const DeepSpaceDrive* const& FiveD;
    static const DeepSpaceDrive* const& FiveC;
    static const DeepSpaceDrive* const& FiveB;
    static const DeepSpaceDrive* const& FiveA;
    static const DeepSpaceDrive* const& SixE;
    static const DeepSpaceDrive* const& SixD;
    static const DeepSpaceDrive* const& SixC;
    static const DeepSpaceDrive* const& SixB;
    static const DeepSpaceDrive* const& SixA;
    static const DeepSpaceDrive* const& SevenE;
    static const DeepSpaceDrive* const& SevenD;
    static const DeepSpaceDrive* const& SevenC;
    static const DeepSpaceDrive* const& SevenB;
    static const DeepSpaceDrive* const& SevenA;
    static const DeepSpaceDrive* const& EightE;
    static const DeepSpaceDrive* const& EightD;
    static const DeepSpaceDrive* const& EightC;
    static const DeepSpaceDrive* const& EightB;
    static const DeepSpaceDrive* const& EightA;

private:
    // Has to run before the named cells are used, since constructing the grid alone creates no
    // drives.
    static void CreateEntries();
    static void ClearEntries();
};
