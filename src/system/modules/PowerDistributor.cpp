/*
 * Builds forty power distributors, sizes 1 to 8 in grades E to A, and lists their figures. Each
 * one has a capacity and a distribution figure for three channels, Wep, Eng and Sys. CreateEntries
 * constructs an object, hands it to adopt and stores the returned pointer in the grid cell for its
 * size and grade; the named references are other names for those cells. The entries must therefore
 * be created before a name is dereferenced, and after ClearEntries a name shows whatever clear
 * leaves in its cell.
 */
#include "system/modules/PowerDistributor.h"

#include <memory>

#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

// Holds plain pointers, the unique_ptr objects having gone to adopt. The grid has to be a static
// object, because the references below are bound to its cells at compile time and need addresses
// that stay fixed for the whole run.
ModuleGrid<PowerDistributor> PowerDistributor::grid;
// Each name is a reference to a pointer, not a copy of it. A copy taken here would keep the value
// the cell had at start-up, while the reference sees the pointer that CreateEntries stores later.
// The second const stops code from changing a cell through the name, so writes have to go through
// the grid.
constinit const PowerDistributor* const& PowerDistributor::FirstE = grid.cell(1, 'E');
constinit const PowerDistributor* const& PowerDistributor::FirstD = grid.cell(1, 'D');
constinit const PowerDistributor* const& PowerDistributor::FirstC = grid.cell(1, 'C');
constinit const PowerDistributor* const& PowerDistributor::FirstB = grid.cell(1, 'B');
constinit const PowerDistributor* const& PowerDistributor::FirstA = grid.cell(1, 'A');
constinit const PowerDistributor* const& PowerDistributor::SecondE = grid.cell(2, 'E');
constinit const PowerDistributor* const& PowerDistributor::SecondD = grid.cell(2, 'D');
constinit const PowerDistributor* const& PowerDistributor::SecondC = grid.cell(2, 'C');
constinit const PowerDistributor* const& PowerDistributor::SecondB = grid.cell(2, 'B');
constinit const PowerDistributor* const& PowerDistributor::SecondA = grid.cell(2, 'A');
constinit const PowerDistributor* const& PowerDistributor::ThirdE = grid.cell(3, 'E');
constinit const PowerDistributor* const& PowerDistributor::ThirdD = grid.cell(3, 'D');
constinit const PowerDistributor* const& PowerDistributor::ThirdC = grid.cell(3, 'C');
constinit const PowerDistributor* const& PowerDistributor::ThirdB = grid.cell(3, 'B');
constinit const PowerDistributor* const& PowerDistributor::ThirdA = grid.cell(3, 'A');
constinit const PowerDistributor* const& PowerDistributor::FourE = grid.cell(4, 'E');
constinit const PowerDistributor* const& PowerDistributor::FourD = grid.cell(4, 'D');
constinit const PowerDistributor* const& PowerDistributor::FourC = grid.cell(4, 'C');
constinit const PowerDistributor* const& PowerDistributor::FourB = grid.cell(4, 'B');
constinit const PowerDistributor* const& PowerDistributor::FourA = grid.cell(4, 'A');
constinit const PowerDistributor* const& PowerDistributor::FiveE = grid.cell(5, 'E');
constinit const PowerDistributor* const& PowerDistributor::FiveD = grid.cell(5, 'D');
constinit const PowerDistributor* const& PowerDistributor::FiveC = grid.cell(5, 'C');
constinit const PowerDistributor* const& PowerDistributor::FiveB = grid.cell(5, 'B');
constinit const PowerDistributor* const& PowerDistributor::FiveA = grid.cell(5, 'A');
constinit const PowerDistributor* const& PowerDistributor::SixE = grid.cell(6, 'E');
constinit const PowerDistributor* const& PowerDistributor::SixD = grid.cell(6, 'D');
constinit const PowerDistributor* const& PowerDistributor::SixC = grid.cell(6, 'C');
constinit const PowerDistributor* const& PowerDistributor::SixB = grid.cell(6, 'B');
constinit const PowerDistributor* const& PowerDistributor::SixA = grid.cell(6, 'A');
constinit const PowerDistributor* const& PowerDistributor::SevenE = grid.cell(7, 'E');
constinit const PowerDistributor* const& PowerDistributor::SevenD = grid.cell(7, 'D');
constinit const PowerDistributor* const& PowerDistributor::SevenC = grid.cell(7, 'C');
constinit const PowerDistributor* const& PowerDistributor::SevenB = grid.cell(7, 'B');
constinit const PowerDistributor* const& PowerDistributor::SevenA = grid.cell(7, 'A');
// The name and the two arguments must match, and nothing enforces it: a wrong digit or letter in
// range would still compile and make the name show another entry's module.
constinit const PowerDistributor* const& PowerDistributor::EightE = grid.cell(8, 'E');
constinit const PowerDistributor* const& PowerDistributor::EightD = grid.cell(8, 'D');
constinit const PowerDistributor* const& PowerDistributor::EightC = grid.cell(8, 'C');
constinit const PowerDistributor* const& PowerDistributor::EightB = grid.cell(8, 'B');
constinit const PowerDistributor* const& PowerDistributor::EightA = grid.cell(8, 'A');

// The channel figures come in pairs, capacity then distribution, in the order Wep, Eng, Sys. They
// are all doubles, so arguments in the wrong order compile without complaint. In the table below
// the Eng and Sys pairs are equal in every row, so mixing up those two channels would not show in
// the values until a row gives them different figures.
PowerDistributor::PowerDistributor(Key,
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
                                   int32_t cost_)
    : BaseModule(code, ModuleSubType::PowerDistributor, ModuleType::MainModule, grade_) {
    mClass = mClass_;
    power = power_;
    mass = mass_;
    powerCapacityWep = powerCapacityWep_;
    powerDistWep = powerDistWep_;
    powerCapacityEng = powerCapacityEng_;
    powerDistEng = powerDistEng_;
    powerCapacitySys = powerCapacitySys_;
    powerDistSys = powerDistSys_;
    cost(cost_);
    // Depends on power, which must be assigned first, and not on mass: 8D has a mass of 64 against
    // 160 for 8E, yet gets 10.8 against 9.6, because its power is 0.72 rather than 0.64. Across
    // the table the result runs from 4.8 for 1E to 14.4 for 8A.
    integrity = power * 15;
    singleton = true;
}

// Starts from the base class's list and adds the channel figures as Wep, Sys, Eng, which is not
// the constructor's order. The three distribution keys are the same strings that
// ModuleUpgradeBoost uses for its powerDistrib fields, so renaming one here alone would break that
// match.
ModuleParams PowerDistributor::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("powerDistWep", powerDistWep);
    p.add("powerDistSys", powerDistSys);
    p.add("powerDistEng", powerDistEng);
    p.add("powerCapacityWep", powerCapacityWep);
    p.add("powerCapacitySys", powerCapacitySys);
    p.add("powerCapacityEng", powerCapacityEng);
    return p;
}

// Each row states its size as cell, code and class, and its grade as cell, code and grade object;
// nothing here checks that they agree. Within a size, power, capacities and price rise from E to
// A, the price by about two and a half times per grade. Mass does not follow the grade: E, C and A
// share one value, D is the lightest and B the heaviest.
void PowerDistributor::CreateEntries() {
    // After the grade this reads as class 1, mass 1.3, power 0.32, Wep 10 and 1.2, Eng 8 and 0.4,
    // Sys 8 and 0.4, cost 517.
    grid.put(1, 'E', adopt(std::make_unique<PowerDistributor>(Key{}, "1E", ModuleGrade::GradeE, 1, 1.3, 0.32, 10, 1.2, 8, 0.4, 8, 0.4, 517)));
    grid.put(1, 'D', adopt(std::make_unique<PowerDistributor>(Key{}, "1D", ModuleGrade::GradeD, 1, 0.5, 0.36, 11, 1.4, 9, 0.5, 9, 0.5, 1294)));
    grid.put(1, 'C', adopt(std::make_unique<PowerDistributor>(Key{}, "1C", ModuleGrade::GradeC, 1, 1.3, 0.4, 12, 1.5, 10, 0.5, 10, 0.5, 3231)));
    grid.put(1, 'B', adopt(std::make_unique<PowerDistributor>(Key{}, "1B", ModuleGrade::GradeB, 1, 2, 0.44, 13, 1.7, 11, 0.6, 11, 0.6, 8078)));
    grid.put(1, 'A', adopt(std::make_unique<PowerDistributor>(Key{}, "1A", ModuleGrade::GradeA, 1, 1.3, 0.48, 14, 1.8, 12, 0.6, 12, 0.6, 20195)));
    // From size 2 upward, mass doubles with each size at the same grade: the E entries run 2.5, 5,
    // 10, 20, 40, 80, 160.
    grid.put(2, 'E', adopt(std::make_unique<PowerDistributor>(Key{}, "2E", ModuleGrade::GradeE, 2, 2.5, 0.36, 12, 1.4, 10, 0.6, 10, 0.6, 1449)));
    grid.put(2, 'D', adopt(std::make_unique<PowerDistributor>(Key{}, "2D", ModuleGrade::GradeD, 2, 1, 0.41, 14, 1.6, 11, 0.7, 11, 0.7, 3617)));
    grid.put(2, 'C', adopt(std::make_unique<PowerDistributor>(Key{}, "2C", ModuleGrade::GradeC, 2, 2.5, 0.45, 15, 1.8, 12, 0.7, 12, 0.7, 9048)));
    grid.put(2, 'B', adopt(std::make_unique<PowerDistributor>(Key{}, "2B", ModuleGrade::GradeB, 2, 4, 0.5, 17, 2, 13, 0.8, 13, 0.8, 22619)));
    grid.put(2, 'A', adopt(std::make_unique<PowerDistributor>(Key{}, "2A", ModuleGrade::GradeA, 2, 2.5, 0.54, 18, 2.2, 14, 0.8, 14, 0.8, 56780)));
    grid.put(3, 'E', adopt(std::make_unique<PowerDistributor>(Key{}, "3E", ModuleGrade::GradeE, 3, 5, 0.4, 16, 1.8, 12, 0.9, 12, 0.9, 4053)));
    grid.put(3, 'D', adopt(std::make_unique<PowerDistributor>(Key{}, "3D", ModuleGrade::GradeD, 3, 2, 0.45, 18, 2.1, 14, 1, 14, 1, 10567)));
    grid.put(3, 'C', adopt(std::make_unique<PowerDistributor>(Key{}, "3C", ModuleGrade::GradeC, 3, 5, 0.5, 20, 2.3, 15, 1.1, 15, 1.1, 25569)));
    grid.put(3, 'B', adopt(std::make_unique<PowerDistributor>(Key{}, "3B", ModuleGrade::GradeB, 3, 8, 0.55, 22, 2.5, 17, 1.2, 17, 1.2, 63345)));
    grid.put(3, 'A', adopt(std::make_unique<PowerDistributor>(Key{}, "3A", ModuleGrade::GradeA, 3, 5, 0.6, 24, 2.8, 18, 1.3, 18, 1.3, 158990)));
    grid.put(4, 'E', adopt(std::make_unique<PowerDistributor>(Key{}, "4E", ModuleGrade::GradeE, 4, 10, 0.45, 22, 2.3, 15, 1.3, 15, 1.3, 11300)));
    grid.put(4, 'D', adopt(std::make_unique<PowerDistributor>(Key{}, "4D", ModuleGrade::GradeD, 4, 4, 0.5, 24, 2.6, 17, 1.4, 17, 1.4, 28767)));
    grid.put(4, 'C', adopt(std::make_unique<PowerDistributor>(Key{}, "4C", ModuleGrade::GradeC, 4, 10, 0.56, 27, 2.9, 19, 1.6, 19, 1.6, 70900)));
    grid.put(4, 'B', adopt(std::make_unique<PowerDistributor>(Key{}, "4B", ModuleGrade::GradeB, 4, 16, 0.62, 30, 3.2, 21, 1.8, 21, 1.8, 177890)));
    grid.put(4, 'A', adopt(std::make_unique<PowerDistributor>(Key{}, "4A", ModuleGrade::GradeA, 4, 10, 0.67, 32, 3.5, 23, 1.9, 23, 1.9, 443560)));
    grid.put(5, 'E', adopt(std::make_unique<PowerDistributor>(Key{}, "5E", ModuleGrade::GradeE, 5, 20, 0.5, 27, 2.9, 19, 1.7, 19, 1.7, 31980)));
    grid.put(5, 'D', adopt(std::make_unique<PowerDistributor>(Key{}, "5D", ModuleGrade::GradeD, 5, 8, 0.56, 31, 3.2, 22, 1.9, 22, 1.9, 79450)));
    grid.put(5, 'C', adopt(std::make_unique<PowerDistributor>(Key{}, "5C", ModuleGrade::GradeC, 5, 20, 0.62, 34, 3.6, 24, 2.1, 24, 2.1, 198340)));
    grid.put(5, 'B', adopt(std::make_unique<PowerDistributor>(Key{}, "5B", ModuleGrade::GradeB, 5, 32, 0.68, 37, 4, 26, 2.3, 26, 2.3, 496789)));
    grid.put(5, 'A', adopt(std::make_unique<PowerDistributor>(Key{}, "5A", ModuleGrade::GradeA, 5, 20, 0.74, 41, 4.3, 29, 2.5, 29, 2.5, 1241590)));
    grid.put(6, 'E', adopt(std::make_unique<PowerDistributor>(Key{}, "6E", ModuleGrade::GradeE, 6, 40, 0.54, 34, 3.4, 23, 2.2, 23, 2.2, 88980)));
    grid.put(6, 'D', adopt(std::make_unique<PowerDistributor>(Key{}, "6D", ModuleGrade::GradeD, 6, 16, 0.61, 38, 3.9, 26, 2.4, 26, 2.4, 222567)));
    grid.put(6, 'C', adopt(std::make_unique<PowerDistributor>(Key{}, "6C", ModuleGrade::GradeC, 6, 40, 0.68, 42, 4.3, 29, 2.7, 29, 2.7, 556890)));
    grid.put(6, 'B', adopt(std::make_unique<PowerDistributor>(Key{}, "6B", ModuleGrade::GradeB, 6, 64, 0.75, 46, 4.7, 32, 3, 32, 3, 1390000)));
    grid.put(6, 'A', adopt(std::make_unique<PowerDistributor>(Key{}, "6A", ModuleGrade::GradeA, 6, 40, 0.82, 50, 5.2, 35, 3.2, 35, 3.2, 3475690)));
    grid.put(7, 'E', adopt(std::make_unique<PowerDistributor>(Key{}, "7E", ModuleGrade::GradeE, 7, 80, 0.59, 41, 4.1, 27, 2.6, 27, 2.6, 249995)));
    grid.put(7, 'D', adopt(std::make_unique<PowerDistributor>(Key{}, "7D", ModuleGrade::GradeD, 7, 32, 0.67, 46, 4.6, 31, 3, 31, 3, 622878)));
    grid.put(7, 'C', adopt(std::make_unique<PowerDistributor>(Key{}, "7C", ModuleGrade::GradeC, 7, 80, 0.74, 51, 5.1, 34, 3.3, 34, 3.3, 1557890)));
    grid.put(7, 'B', adopt(std::make_unique<PowerDistributor>(Key{}, "7B", ModuleGrade::GradeB, 7, 128, 0.81, 56, 5.6, 37, 3.6, 37, 3.6, 3892980)));
    grid.put(7, 'A', adopt(std::make_unique<PowerDistributor>(Key{}, "7A", ModuleGrade::GradeA, 7, 80, 0.89, 61, 6.1, 41, 4, 41, 4, 9732010)));
    // In size 8 each distribution figure is a tenth of its capacity, such as 4.8 for 48. Other
    // sizes need not keep that ratio: 1E has 1.2 for 10.
    grid.put(8, 'E', adopt(std::make_unique<PowerDistributor>(Key{}, "8E", ModuleGrade::GradeE, 8, 160, 0.64, 48, 4.8, 32, 3.2, 32, 3.2, 697890)));
    grid.put(8, 'D', adopt(std::make_unique<PowerDistributor>(Key{}, "8D", ModuleGrade::GradeD, 8, 64, 0.72, 54, 5.4, 36, 3.6, 36, 3.6, 1743560)));
    grid.put(8, 'C', adopt(std::make_unique<PowerDistributor>(Key{}, "8C", ModuleGrade::GradeC, 8, 160, 0.8, 60, 6, 40, 4, 40, 4, 4359800)));
    grid.put(8, 'B', adopt(std::make_unique<PowerDistributor>(Key{}, "8B", ModuleGrade::GradeB, 8, 256, 0.88, 66, 6.6, 44, 4.4, 44, 4.4, 10899500)));
    grid.put(8, 'A', adopt(std::make_unique<PowerDistributor>(Key{}, "8A", ModuleGrade::GradeA, 8, 160, 0.96, 72, 7.2, 48, 4.8, 48, 4.8, 27249750)));
}

// Deletes no module itself, since the unique_ptr objects went to adopt. The named references stay
// bound to their cells, so they need no resetting here.
void PowerDistributor::ClearEntries() {
    grid.clear();
}
