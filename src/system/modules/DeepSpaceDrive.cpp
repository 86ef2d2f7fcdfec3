/*
 * Defines the deep-space drives, sizes 2 to 8 in grades E to A, 35 entries in all. CreateEntries
 * constructs each drive, passes it to adopt and puts the result in the grid cell for its size and
 * grade; the static names are references to those same cells. The constructor copies the row, sets
 * one boot time for all drives and derives integrity. GetParams then reports part of the drive's
 * data on top of the base list.
 */
#include "system/modules/DeepSpaceDrive.h"

#include <memory>

#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

ModuleGrid<DeepSpaceDrive> DeepSpaceDrive::grid;
// Bound at compile time to a cell, not to a drive, so the name needs no update when CreateEntries
// fills the grid. There are no names for size 1, as the table starts at 2.
constinit const DeepSpaceDrive* const& DeepSpaceDrive::SecondE = grid.cell(2, 'E');
constinit const DeepSpaceDrive* const& DeepSpaceDrive::SecondD = grid.cell(2, 'D');
constinit const DeepSpaceDrive* const& DeepSpaceDrive::SecondC = grid.cell(2, 'C');
constinit const DeepSpaceDrive* const& DeepSpaceDrive::SecondB = grid.cell(2, 'B');
constinit const DeepSpaceDrive* const& DeepSpaceDrive::SecondA = grid.cell(2, 'A');
constinit const DeepSpaceDrive* const& DeepSpaceDrive::ThirdE = grid.cell(3, 'E');
constinit const DeepSpaceDrive* const& DeepSpaceDrive::ThirdD = grid.cell(3, 'D');
constinit const DeepSpaceDrive* const& DeepSpaceDrive::ThirdC = grid.cell(3, 'C');
constinit const DeepSpaceDrive* const& DeepSpaceDrive::ThirdB = grid.cell(3, 'B');
constinit const DeepSpaceDrive* const& DeepSpaceDrive::ThirdA = grid.cell(3, 'A');
constinit const DeepSpaceDrive* const& DeepSpaceDrive::FourE = grid.cell(4, 'E');
constinit const DeepSpaceDrive* const& DeepSpaceDrive::FourD = grid.cell(4, 'D');
constinit const DeepSpaceDrive* const& DeepSpaceDrive::FourC = grid.cell(4, 'C');
constinit const DeepSpaceDrive* const& DeepSpaceDrive::FourB = grid.cell(4, 'B');
constinit const DeepSpaceDrive* const& DeepSpaceDrive::FourA = grid.cell(4, 'A');
constinit const DeepSpaceDrive* const& DeepSpaceDrive::FiveE = grid.cell(5, 'E');
constinit const DeepSpaceDrive* const& DeepSpaceDrive::FiveD = grid.cell(5, 'D');
constinit const DeepSpaceDrive* const& DeepSpaceDrive::FiveC = grid.cell(5, 'C');
constinit const DeepSpaceDrive* const& DeepSpaceDrive::FiveB = grid.cell(5, 'B');
constinit const DeepSpaceDrive* const& DeepSpaceDrive::FiveA = grid.cell(5, 'A');
constinit const DeepSpaceDrive* const& DeepSpaceDrive::SixE = grid.cell(6, 'E');
constinit const DeepSpaceDrive* const& DeepSpaceDrive::SixD = grid.cell(6, 'D');
constinit const DeepSpaceDrive* const& DeepSpaceDrive::SixC = grid.cell(6, 'C');
constinit const DeepSpaceDrive* const& DeepSpaceDrive::SixB = grid.cell(6, 'B');
constinit const DeepSpaceDrive* const& DeepSpaceDrive::SixA = grid.cell(6, 'A');
constinit const DeepSpaceDrive* const& DeepSpaceDrive::SevenE = grid.cell(7, 'E');
constinit const DeepSpaceDrive* const& DeepSpaceDrive::SevenD = grid.cell(7, 'D');
constinit const DeepSpaceDrive* const& DeepSpaceDrive::SevenC = grid.cell(7, 'C');
constinit const DeepSpaceDrive* const& DeepSpaceDrive::SevenB = grid.cell(7, 'B');
constinit const DeepSpaceDrive* const& DeepSpaceDrive::SevenA = grid.cell(7, 'A');
constinit const DeepSpaceDrive* const& DeepSpaceDrive::EightE = grid.cell(8, 'E');
constinit const DeepSpaceDrive* const& DeepSpaceDrive::EightD = grid.cell(8, 'D');
constinit const DeepSpaceDrive* const& DeepSpaceDrive::EightC = grid.cell(8, 'C');
constinit const DeepSpaceDrive* const& DeepSpaceDrive::EightB = grid.cell(8, 'B');
constinit const DeepSpaceDrive* const& DeepSpaceDrive::EightA = grid.cell(8, 'A');

// Mass, power, size, fuel limit and optimal mass are all numbers that convert into each other, so
// swapped arguments can compile unnoticed. Check the order here when adding a row.
DeepSpaceDrive::DeepSpaceDrive(Key,
                               const std::string& code,
                               const ModuleGrade& grade_,
                               double mass_,
                               double power_,
                               int32_t mClass_,
                               double maxFuel_,
                               double optimalMass_,
                               int32_t subClassMultiplier_,
                               double classConstant_,
                               int32_t cost_)
    : BaseModule(code, ModuleSubType::DeepSpaceDrive, ModuleType::MainModule, grade_) {
    mass = mass_;
    power = power_;
    mClass = mClass_;
    maxFuel = maxFuel_;
    optimalMass = optimalMass_;
    // Passed as an integer but held as a double, so later arithmetic on the field does not fall
    // into integer division.
    subClassMultiplier = subClassMultiplier_;
    classConstant = classConstant_;
    // Not a table column: every drive boots in the same time, and varying it by size or grade
    // would need a new constructor argument.
    bootTime = 6;
    cost(cost_);
    // Dividing by 10.0 keeps the fraction; with an integer 10, sizes 2 to 8 would all give 0. 2E
    // works out at (0.2 + 0.16) * 80 = 28.8 and 8A at (0.8 + 1.2) * 80 = 160.
    integrity = (mClass_ / 10.0 + power_) * 80;
    singleton = true;
}

// Leaves out subClassMultiplier and classConstant, so code that needs those two has to read the
// fields directly.
ModuleParams DeepSpaceDrive::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("maxFuel", maxFuel);
    p.add("optimalMass", optimalMass);
    p.add("bootTime", bootTime);
    return p;
}

// Each row states its size three times, as grid key, in the code string and as the size argument,
// and its grade three times as well. Nothing here checks that they agree, so change them together.
void DeepSpaceDrive::CreateEntries() {
    // After the grade the columns are mass, power, size, fuel limit, optimal mass,
    // subClassMultiplier, classConstant and price. subClassMultiplier depends on grade alone: 11,
    // 10, 8, 10 and 12 for E, D, C, B and A in every size.
    grid.put(2, 'E', adopt(std::make_unique<DeepSpaceDrive>(Key{}, "2E", ModuleGrade::GradeE, 2.5, 0.16, 2, 0.6, 48, 11, 2, 1950)));
    grid.put(2, 'D', adopt(std::make_unique<DeepSpaceDrive>(Key{}, "2D", ModuleGrade::GradeD, 1, 0.18, 2, 0.6, 54, 10, 2, 5900)));
    grid.put(2, 'C', adopt(std::make_unique<DeepSpaceDrive>(Key{}, "2C", ModuleGrade::GradeC, 2.5, 0.2, 2, 0.6, 60, 8, 2, 17800)));
    grid.put(2, 'B', adopt(std::make_unique<DeepSpaceDrive>(Key{}, "2B", ModuleGrade::GradeB, 3.5, 0.25, 2, 0.8, 75, 10, 2, 53400)));
    grid.put(2, 'A', adopt(std::make_unique<DeepSpaceDrive>(Key{}, "2A", ModuleGrade::GradeA, 2.5, 0.3, 2, 0.9, 90, 12, 2, 160200)));
    // classConstant depends on size alone and grows by 0.15 per step, from 2 at size 2 through
    // 2.15 here to 2.9 at size 8.
    grid.put(3, 'E', adopt(std::make_unique<DeepSpaceDrive>(Key{}, "3E", ModuleGrade::GradeE, 5, 0.24, 3, 1.2, 80, 11, 2.15, 6320)));
    grid.put(3, 'D', adopt(std::make_unique<DeepSpaceDrive>(Key{}, "3D", ModuleGrade::GradeD, 2, 0.27, 3, 1.2, 90, 10, 2.15, 18900)));
    grid.put(3, 'C', adopt(std::make_unique<DeepSpaceDrive>(Key{}, "3C", ModuleGrade::GradeC, 5, 0.3, 3, 1.2, 100, 8, 2.15, 55700)));
    grid.put(3, 'B', adopt(std::make_unique<DeepSpaceDrive>(Key{}, "3B", ModuleGrade::GradeB, 7, 0.38, 3, 1.5, 125, 10, 2.15, 170200)));
    grid.put(3, 'A', adopt(std::make_unique<DeepSpaceDrive>(Key{}, "3A", ModuleGrade::GradeA, 5, 0.45, 3, 1.8, 150, 12, 2.15, 508000)));
    // Power draw matches size 3 grade for grade, so integrity differs between the two sizes only
    // through the size term: 43.2 for 3E and 51.2 for 4E.
    grid.put(4, 'E', adopt(std::make_unique<DeepSpaceDrive>(Key{}, "4E", ModuleGrade::GradeE, 10, 0.24, 4, 2, 280, 11, 2.3, 19800)));
    grid.put(4, 'D', adopt(std::make_unique<DeepSpaceDrive>(Key{}, "4D", ModuleGrade::GradeD, 4, 0.27, 4, 2, 315, 10, 2.3, 60000)));
    grid.put(4, 'C', adopt(std::make_unique<DeepSpaceDrive>(Key{}, "4C", ModuleGrade::GradeC, 5, 0.3, 4, 2, 350, 8, 2.3, 179000)));
    grid.put(4, 'B', adopt(std::make_unique<DeepSpaceDrive>(Key{}, "4B", ModuleGrade::GradeB, 14, 0.38, 4, 2.5, 438, 10, 2.3, 537000)));
    grid.put(4, 'A', adopt(std::make_unique<DeepSpaceDrive>(Key{}, "4A", ModuleGrade::GradeA, 10, 0.45, 4, 3, 525, 12, 2.3, 1610000)));
    grid.put(5, 'E', adopt(std::make_unique<DeepSpaceDrive>(Key{}, "5E", ModuleGrade::GradeE, 20, 0.32, 5, 3.3, 560, 11, 2.45, 63200)));
    // D is the lightest grade in every size, at 0.4 times the mass of E: here 8 against 20. B is
    // the heaviest.
    grid.put(5, 'D', adopt(std::make_unique<DeepSpaceDrive>(Key{}, "5D", ModuleGrade::GradeD, 8, 0.36, 5, 3.3, 630, 10, 2.45, 188980)));
    grid.put(5, 'C', adopt(std::make_unique<DeepSpaceDrive>(Key{}, "5C", ModuleGrade::GradeC, 10, 0.4, 5, 3.3, 700, 8, 2.45, 568232)));
    grid.put(5, 'B', adopt(std::make_unique<DeepSpaceDrive>(Key{}, "5B", ModuleGrade::GradeB, 25, 0.5, 5, 4.1, 875, 10, 2.45, 1702215)));
    grid.put(5, 'A', adopt(std::make_unique<DeepSpaceDrive>(Key{}, "5A", ModuleGrade::GradeA, 20, 0.6, 5, 5, 1050, 12, 2.45, 5103920)));
    // Up to size 7, optimal mass follows grade C by fixed factors of 0.8, 0.9, 1, 1.25 and 1.5,
    // give or take rounding. Here C has 1200, so E gets 960 and A gets 1800.
    grid.put(6, 'E', adopt(std::make_unique<DeepSpaceDrive>(Key{}, "6E", ModuleGrade::GradeE, 40, 0.4, 6, 5.3, 960, 11, 2.6, 199528)));
    grid.put(6, 'D', adopt(std::make_unique<DeepSpaceDrive>(Key{}, "6D", ModuleGrade::GradeD, 16, 0.45, 6, 5.3, 1080, 10, 2.6, 599230)));
    grid.put(6, 'C', adopt(std::make_unique<DeepSpaceDrive>(Key{}, "6C", ModuleGrade::GradeC, 40, 0.5, 6, 5.3, 1200, 8, 2.6, 1797768)));
    grid.put(6, 'B', adopt(std::make_unique<DeepSpaceDrive>(Key{}, "6B", ModuleGrade::GradeB, 56, 0.63, 6, 6.6, 1500, 10, 2.6, 5394322)));
    grid.put(6, 'A', adopt(std::make_unique<DeepSpaceDrive>(Key{}, "6A", ModuleGrade::GradeA, 40, 0.75, 6, 8, 1800, 12, 2.6, 16178435)));
    // E, D and C share one fuel limit in sizes 2 to 7, here 8.5; only B and A raise it.
    grid.put(7, 'E', adopt(std::make_unique<DeepSpaceDrive>(Key{}, "7E", ModuleGrade::GradeE, 80, 0.48, 7, 8.5, 1440, 11, 2.75, 633210)));
    grid.put(7, 'D', adopt(std::make_unique<DeepSpaceDrive>(Key{}, "7D", ModuleGrade::GradeD, 32, 0.54, 7, 8.5, 1620, 10, 2.75, 1898560)));
    grid.put(7, 'C', adopt(std::make_unique<DeepSpaceDrive>(Key{}, "7C", ModuleGrade::GradeC, 80, 0.6, 7, 8.5, 1800, 8, 2.75, 5687430)));
    grid.put(7, 'B', adopt(std::make_unique<DeepSpaceDrive>(Key{}, "7B", ModuleGrade::GradeB, 112, 0.75, 7, 10.6, 2250, 10, 2.75, 17095730)));
    grid.put(7, 'A', adopt(std::make_unique<DeepSpaceDrive>(Key{}, "7A", ModuleGrade::GradeA, 80, 0.9, 7, 12.8, 2700, 12, 2.75, 51287230)));
    // Size 8 leaves the pattern of the smaller sizes: the fuel limit rises with every grade, from
    // 10 to 14.2, and optimal mass is not a fixed multiple of C. Do not derive these rows from the
    // others.
    grid.put(8, 'E', adopt(std::make_unique<DeepSpaceDrive>(Key{}, "8E", ModuleGrade::GradeE, 160, 0.55, 8, 10, 3700, 11, 2.9, 1920890)));
    grid.put(8, 'D', adopt(std::make_unique<DeepSpaceDrive>(Key{}, "8D", ModuleGrade::GradeD, 64, 0.66, 8, 11, 4115, 10, 2.9, 6200890)));
    grid.put(8, 'C', adopt(std::make_unique<DeepSpaceDrive>(Key{}, "8C", ModuleGrade::GradeC, 160, 0.75, 8, 12.1, 4530, 8, 2.9, 18320420)));
    grid.put(8, 'B', adopt(std::make_unique<DeepSpaceDrive>(Key{}, "8B", ModuleGrade::GradeB, 212, 1, 8, 13, 4945, 10, 2.9, 67450100)));
    // The highest price in the table, still well inside the int32_t range of about 2.1 billion.
    grid.put(8, 'A', adopt(std::make_unique<DeepSpaceDrive>(Key{}, "8A", ModuleGrade::GradeA, 160, 1.2, 8, 14.2, 5600, 12, 2.9, 190860720)));
}

// The names are references and cannot be pointed elsewhere, so emptying goes through the grid they
// look into.
void DeepSpaceDrive::ClearEntries() {
    grid.clear();
}
