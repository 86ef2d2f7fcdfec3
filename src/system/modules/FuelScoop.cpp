/*
 * Builds the forty fuel scoop entries, sizes 1 to 8 in grades E to A, and reports their scooping
 * speed. CreateEntries constructs each scoop, passes it to adopt for keeping and puts the result
 * in the grid cell for its size and grade. The static names are references to those cells, so code
 * can reach a scoop by name or by size and letter and get the same object. ClearEntries empties
 * the cells, which affects all the names at once.
 */
#include "system/modules/FuelScoop.h"

#include <memory>

#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

// The one place where the scoops' pointers are stored; the names below hold no pointer of their
// own.
ModuleGrid<FuelScoop> FuelScoop::grid;
// constinit makes the compiler reject a binding that would have to wait for start-up, so static
// initialisers in other files already find the name bound. What it reads is the cell's content at
// that moment, so the scoop is there only once CreateEntries has run.
constinit const FuelScoop* const& FuelScoop::FirstE = grid.cell(1, 'E');
constinit const FuelScoop* const& FuelScoop::FirstD = grid.cell(1, 'D');
constinit const FuelScoop* const& FuelScoop::FirstC = grid.cell(1, 'C');
constinit const FuelScoop* const& FuelScoop::FirstB = grid.cell(1, 'B');
constinit const FuelScoop* const& FuelScoop::FirstA = grid.cell(1, 'A');
constinit const FuelScoop* const& FuelScoop::SecondE = grid.cell(2, 'E');
constinit const FuelScoop* const& FuelScoop::SecondD = grid.cell(2, 'D');
constinit const FuelScoop* const& FuelScoop::SecondC = grid.cell(2, 'C');
constinit const FuelScoop* const& FuelScoop::SecondB = grid.cell(2, 'B');
constinit const FuelScoop* const& FuelScoop::SecondA = grid.cell(2, 'A');
constinit const FuelScoop* const& FuelScoop::ThirdE = grid.cell(3, 'E');
constinit const FuelScoop* const& FuelScoop::ThirdD = grid.cell(3, 'D');
constinit const FuelScoop* const& FuelScoop::ThirdC = grid.cell(3, 'C');
constinit const FuelScoop* const& FuelScoop::ThirdB = grid.cell(3, 'B');
constinit const FuelScoop* const& FuelScoop::ThirdA = grid.cell(3, 'A');
// From size 4 on the names use plain numbers, FourE and not FourthE. The digit and letter given to
// cell decide which entry a name shows, so they have to agree with the name.
constinit const FuelScoop* const& FuelScoop::FourE = grid.cell(4, 'E');
constinit const FuelScoop* const& FuelScoop::FourD = grid.cell(4, 'D');
constinit const FuelScoop* const& FuelScoop::FourC = grid.cell(4, 'C');
constinit const FuelScoop* const& FuelScoop::FourB = grid.cell(4, 'B');
constinit const FuelScoop* const& FuelScoop::FourA = grid.cell(4, 'A');
constinit const FuelScoop* const& FuelScoop::FiveE = grid.cell(5, 'E');
constinit const FuelScoop* const& FuelScoop::FiveD = grid.cell(5, 'D');
constinit const FuelScoop* const& FuelScoop::FiveC = grid.cell(5, 'C');
constinit const FuelScoop* const& FuelScoop::FiveB = grid.cell(5, 'B');
constinit const FuelScoop* const& FuelScoop::FiveA = grid.cell(5, 'A');
constinit const FuelScoop* const& FuelScoop::SixE = grid.cell(6, 'E');
constinit const FuelScoop* const& FuelScoop::SixD = grid.cell(6, 'D');
constinit const FuelScoop* const& FuelScoop::SixC = grid.cell(6, 'C');
constinit const FuelScoop* const& FuelScoop::SixB = grid.cell(6, 'B');
constinit const FuelScoop* const& FuelScoop::SixA = grid.cell(6, 'A');
constinit const FuelScoop* const& FuelScoop::SevenE = grid.cell(7, 'E');
constinit const FuelScoop* const& FuelScoop::SevenD = grid.cell(7, 'D');
constinit const FuelScoop* const& FuelScoop::SevenC = grid.cell(7, 'C');
constinit const FuelScoop* const& FuelScoop::SevenB = grid.cell(7, 'B');
constinit const FuelScoop* const& FuelScoop::SevenA = grid.cell(7, 'A');
constinit const FuelScoop* const& FuelScoop::EightE = grid.cell(8, 'E');
constinit const FuelScoop* const& FuelScoop::EightD = grid.cell(8, 'D');
constinit const FuelScoop* const& FuelScoop::EightC = grid.cell(8, 'C');
constinit const FuelScoop* const& FuelScoop::EightB = grid.cell(8, 'B');
constinit const FuelScoop* const& FuelScoop::EightA = grid.cell(8, 'A');

// Mass comes before power here, while DefenceTurret and FighterHangar take power first. Both are
// doubles, so a row copied with the wrong order compiles without a warning.
FuelScoop::FuelScoop(Key,
                     const std::string& code,
                     const ModuleGrade& grade_,
                     double mass_,
                     double power_,
                     int32_t mClass_,
                     double scoopSpeed_,
                     int32_t cost_)
    : BaseModule(code, ModuleSubType::FuelScoop, ModuleType::Optional, grade_) {
    mass = mass_;
    power = power_;
    mClass = mClass_;
    scoopSpeed = scoopSpeed_;
    cost(cost_);
    // Follows from power alone, so size and grade count only through it: 1E gets 0.14 * 20 = 2.8
    // and 8A gets 1.12 * 20 = 22.4. Changing a scoop's power in the table also changes its
    // integrity.
    integrity = power_ * 20;
    singleton = true;
}

ModuleParams FuelScoop::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    // Added after the base module's parameters and passed on unscaled, so 1E reports 0.018.
    p.add("scoopSpeed", scoopSpeed);
    return p;
}

void FuelScoop::CreateEntries() {
    // Size and grade appear several times in a row: in the cell, in the code, as the ModuleGrade
    // and as mClass. Nothing here compares them, so a new or edited row must keep them in step.
    // The cell alone decides which static name shows the scoop.
    grid.put(1, 'E', adopt(std::make_unique<FuelScoop>(Key{}, "1E", ModuleGrade::GradeE, 0.2, 0.14, 1, 0.018, 310)));
    // Grade D is the lightest of its size, a quarter of the mass of E and B; C and A weigh half as
    // much as those. Mass therefore does not rise with grade, although scooping speed does.
    grid.put(1, 'D', adopt(std::make_unique<FuelScoop>(Key{}, "1D", ModuleGrade::GradeD, 0.05, 0.18, 1, 0.024, 1200)));
    grid.put(1, 'C', adopt(std::make_unique<FuelScoop>(Key{}, "1C", ModuleGrade::GradeC, 0.1, 0.23, 1, 0.03, 5000)));
    grid.put(1, 'B', adopt(std::make_unique<FuelScoop>(Key{}, "1B", ModuleGrade::GradeB, 0.2, 0.28, 1, 0.036, 20500)));
    grid.put(1, 'A', adopt(std::make_unique<FuelScoop>(Key{}, "1A", ModuleGrade::GradeA, 0.1, 0.32, 1, 0.042, 82000)));
    // Mass doubles with each size: grade E goes from 0.2 at size 1 to 0.4 here and reaches 25.6 at
    // size 8.
    grid.put(2, 'E', adopt(std::make_unique<FuelScoop>(Key{}, "2E", ModuleGrade::GradeE, 0.4, 0.17, 2, 0.032, 1000)));
    grid.put(2, 'D', adopt(std::make_unique<FuelScoop>(Key{}, "2D", ModuleGrade::GradeD, 0.1, 0.22, 2, 0.043, 4400)));
    grid.put(2, 'C', adopt(std::make_unique<FuelScoop>(Key{}, "2C", ModuleGrade::GradeC, 0.2, 0.28, 2, 0.054, 17000)));
    grid.put(2, 'B', adopt(std::make_unique<FuelScoop>(Key{}, "2B", ModuleGrade::GradeB, 0.4, 0.34, 2, 0.065, 72000)));
    grid.put(2, 'A', adopt(std::make_unique<FuelScoop>(Key{}, "2A", ModuleGrade::GradeA, 0.2, 0.39, 2, 0.075, 282000)));
    // A larger scoop is not faster by size alone: 3E only equals 2A at 0.075, and 4E at 0.147 is
    // slower than 3A at 0.176. Code that ranks scoops has to compare scoopSpeed, not mClass.
    grid.put(3, 'E', adopt(std::make_unique<FuelScoop>(Key{}, "3E", ModuleGrade::GradeE, 0.8, 0.2, 3, 0.075, 3300)));
    grid.put(3, 'D', adopt(std::make_unique<FuelScoop>(Key{}, "3D", ModuleGrade::GradeD, 0.2, 0.27, 3, 0.1, 14000)));
    grid.put(3, 'C', adopt(std::make_unique<FuelScoop>(Key{}, "3C", ModuleGrade::GradeC, 0.4, 0.34, 3, 0.126, 56000)));
    grid.put(3, 'B', adopt(std::make_unique<FuelScoop>(Key{}, "3B", ModuleGrade::GradeB, 0.8, 0.41, 3, 0.151, 223000)));
    grid.put(3, 'A', adopt(std::make_unique<FuelScoop>(Key{}, "3A", ModuleGrade::GradeA, 0.4, 0.48, 3, 0.176, 901000)));
    grid.put(4, 'E', adopt(std::make_unique<FuelScoop>(Key{}, "4E", ModuleGrade::GradeE, 1.6, 0.25, 4, 0.147, 10000)));
    grid.put(4, 'D', adopt(std::make_unique<FuelScoop>(Key{}, "4D", ModuleGrade::GradeD, 0.4, 0.33, 4, 0.196, 44000)));
    grid.put(4, 'C', adopt(std::make_unique<FuelScoop>(Key{}, "4C", ModuleGrade::GradeC, 0.8, 0.41, 4, 0.245, 178000)));
    grid.put(4, 'B', adopt(std::make_unique<FuelScoop>(Key{}, "4B", ModuleGrade::GradeB, 1.6, 0.49, 4, 0.294, 715000)));
    grid.put(4, 'A', adopt(std::make_unique<FuelScoop>(Key{}, "4A", ModuleGrade::GradeA, 0.8, 0.57, 4, 0.342, 2815000)));
    grid.put(5, 'E', adopt(std::make_unique<FuelScoop>(Key{}, "5E", ModuleGrade::GradeE, 3.2, 0.3, 5, 0.247, 34000)));
    grid.put(5, 'D', adopt(std::make_unique<FuelScoop>(Key{}, "5D", ModuleGrade::GradeD, 0.8, 0.4, 5, 0.33, 142000)));
    grid.put(5, 'C', adopt(std::make_unique<FuelScoop>(Key{}, "5C", ModuleGrade::GradeC, 1.6, 0.5, 5, 0.412, 567000)));
    grid.put(5, 'B', adopt(std::make_unique<FuelScoop>(Key{}, "5B", ModuleGrade::GradeB, 3.2, 0.6, 5, 0.495, 2326000)));
    grid.put(5, 'A', adopt(std::make_unique<FuelScoop>(Key{}, "5A", ModuleGrade::GradeA, 1.6, 0.7, 5, 0.577, 9032000)));
    grid.put(6, 'E', adopt(std::make_unique<FuelScoop>(Key{}, "6E", ModuleGrade::GradeE, 6.4, 0.35, 6, 0.376, 107000)));
    grid.put(6, 'D', adopt(std::make_unique<FuelScoop>(Key{}, "6D", ModuleGrade::GradeD, 1.6, 0.47, 6, 0.502, 449000)));
    grid.put(6, 'C', adopt(std::make_unique<FuelScoop>(Key{}, "6C", ModuleGrade::GradeC, 3.2, 0.59, 6, 0.627, 1765000)));
    grid.put(6, 'B', adopt(std::make_unique<FuelScoop>(Key{}, "6B", ModuleGrade::GradeB, 6.4, 0.71, 6, 0.752, 7190000)));
    grid.put(6, 'A', adopt(std::make_unique<FuelScoop>(Key{}, "6A", ModuleGrade::GradeA, 3.2, 0.83, 6, 0.878, 28780000)));
    grid.put(7, 'E', adopt(std::make_unique<FuelScoop>(Key{}, "7E", ModuleGrade::GradeE, 12.8, 0.41, 7, 0.534, 341900)));
    grid.put(7, 'D', adopt(std::make_unique<FuelScoop>(Key{}, "7D", ModuleGrade::GradeD, 3.2, 0.55, 7, 0.712, 1424000)));
    grid.put(7, 'C', adopt(std::make_unique<FuelScoop>(Key{}, "7C", ModuleGrade::GradeC, 6.4, 0.59, 7, 0.89, 5698780)));
    grid.put(7, 'B', adopt(std::make_unique<FuelScoop>(Key{}, "7B", ModuleGrade::GradeB, 12.8, 0.83, 7, 1.068, 22795440)));
    grid.put(7, 'A', adopt(std::make_unique<FuelScoop>(Key{}, "7A", ModuleGrade::GradeA, 6.4, 0.97, 7, 1.245, 91180560)));
    grid.put(8, 'E', adopt(std::make_unique<FuelScoop>(Key{}, "8E", ModuleGrade::GradeE, 25.6, 0.48, 8, 0.72, 1082000)));
    grid.put(8, 'D', adopt(std::make_unique<FuelScoop>(Key{}, "8D", ModuleGrade::GradeD, 6.4, 0.64, 8, 0.96, 4500000)));
    grid.put(8, 'C', adopt(std::make_unique<FuelScoop>(Key{}, "8C", ModuleGrade::GradeC, 12.8, 0.8, 8, 1.2, 18930000)));
    grid.put(8, 'B', adopt(std::make_unique<FuelScoop>(Key{}, "8B", ModuleGrade::GradeB, 25.6, 0.96, 8, 1.44, 72680000)));
    // The dearest scoop. The price fits int32_t with room to spare, but a 32-bit sum of eight such
    // prices, 2317416280, would overflow.
    grid.put(8, 'A', adopt(std::make_unique<FuelScoop>(Key{}, "8A", ModuleGrade::GradeA, 12.8, 1.12, 8, 1.68, 289677035)));
}

void FuelScoop::ClearEntries() {
    // Clearing the grid is enough for all forty names, so a new size or grade needs no extra line
    // here. Code that copied a pointer out of a cell keeps its old value.
    grid.clear();
}
