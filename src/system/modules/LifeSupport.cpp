/*
 * Defines the life support entries for sizes 1 to 6 in grades E to A. CreateEntries constructs
 * every module from literal stats, gives ownership to adopt and stores the pointer in the static
 * grid, which the fixed names view. The constructor uses the supply time twice, as a duration and
 * as an ammunition count, and derives integrity from size and power. ClearEntries empties the
 * grid, so names should be read only after creation and before clearing.
 */
#include "system/modules/LifeSupport.h"

#include <memory>

#include "engine/Convert.h"
#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

// The one store behind all thirty names below; it must be defined here for their references to
// bind to its cells.
ModuleGrid<LifeSupport> LifeSupport::grid;
// constinit makes the compiler reject the binding if it needs code at start-up. The reference is
// therefore valid even for other static initializers, although the cell gets its entry only in
// CreateEntries.
constinit const LifeSupport* const& LifeSupport::FirstE = grid.cell(1, 'E');
constinit const LifeSupport* const& LifeSupport::FirstD = grid.cell(1, 'D');
constinit const LifeSupport* const& LifeSupport::FirstC = grid.cell(1, 'C');
constinit const LifeSupport* const& LifeSupport::FirstB = grid.cell(1, 'B');
constinit const LifeSupport* const& LifeSupport::FirstA = grid.cell(1, 'A');
constinit const LifeSupport* const& LifeSupport::SecondE = grid.cell(2, 'E');
constinit const LifeSupport* const& LifeSupport::SecondD = grid.cell(2, 'D');
constinit const LifeSupport* const& LifeSupport::SecondC = grid.cell(2, 'C');
constinit const LifeSupport* const& LifeSupport::SecondB = grid.cell(2, 'B');
constinit const LifeSupport* const& LifeSupport::SecondA = grid.cell(2, 'A');
constinit const LifeSupport* const& LifeSupport::ThirdE = grid.cell(3, 'E');
constinit const LifeSupport* const& LifeSupport::ThirdD = grid.cell(3, 'D');
constinit const LifeSupport* const& LifeSupport::ThirdC = grid.cell(3, 'C');
constinit const LifeSupport* const& LifeSupport::ThirdB = grid.cell(3, 'B');
constinit const LifeSupport* const& LifeSupport::ThirdA = grid.cell(3, 'A');
constinit const LifeSupport* const& LifeSupport::FourE = grid.cell(4, 'E');
constinit const LifeSupport* const& LifeSupport::FourD = grid.cell(4, 'D');
constinit const LifeSupport* const& LifeSupport::FourC = grid.cell(4, 'C');
constinit const LifeSupport* const& LifeSupport::FourB = grid.cell(4, 'B');
constinit const LifeSupport* const& LifeSupport::FourA = grid.cell(4, 'A');
constinit const LifeSupport* const& LifeSupport::FiveE = grid.cell(5, 'E');
constinit const LifeSupport* const& LifeSupport::FiveD = grid.cell(5, 'D');
constinit const LifeSupport* const& LifeSupport::FiveC = grid.cell(5, 'C');
constinit const LifeSupport* const& LifeSupport::FiveB = grid.cell(5, 'B');
constinit const LifeSupport* const& LifeSupport::FiveA = grid.cell(5, 'A');
constinit const LifeSupport* const& LifeSupport::SixE = grid.cell(6, 'E');
constinit const LifeSupport* const& LifeSupport::SixD = grid.cell(6, 'D');
constinit const LifeSupport* const& LifeSupport::SixC = grid.cell(6, 'C');
constinit const LifeSupport* const& LifeSupport::SixB = grid.cell(6, 'B');
constinit const LifeSupport* const& LifeSupport::SixA = grid.cell(6, 'A');

// Size, mass, power and time are neighbouring doubles, so arguments in the wrong order compile
// without complaint.
LifeSupport::LifeSupport(Key,
                         const std::string& code,
                         const ModuleGrade& grade_,
                         double mClass_,
                         double mass_,
                         double power_,
                         double timeSec_,
                         int32_t cost_)
    : BaseModule(code, ModuleSubType::LifeSupport, ModuleType::MainModule, grade_) {
    // The member gets the converted integer; the double parameter is still needed for the
    // integrity formula below.
    mClass = engine::toInt32(mClass_);
    mass = mass_;
    power = power_;
    timeSec = timeSec_;
    // One unit of ammunition stands for one second of supply, so a grade E unit with 300 seconds
    // holds 300. Changing the time changes the ammunition with it.
    fullAmmo = engine::toInt32(timeSec_);
    ammoCost = 1;
    cost(cost_);
    // Each size above 1 adds 10 points to 100 times the power: 1E gives (0 / 10 + 0.32) * 100 =
    // 32, and 6A gives (5 / 10 + 0.97) * 100 = 147. The double parameter matters, since integer
    // division would turn 5 / 10 into 0.
    integrity = ((mClass_ - 1) / 10 + power_) * 100;
    singleton = true;
}

ModuleParams LifeSupport::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    // The only value added to the base list; the ammunition count derived from it is not added
    // here.
    p.add("timeSec", timeSec);
    return p;
}

// Size and grade are repeated in each row: in the grid position, the code text and the constructor
// arguments. Nothing in this method compares them, so change them together.
void LifeSupport::CreateEntries() {
    // After the grade come size 1, mass 1.3, power 0.32, time 300 and price 517.
    grid.put(1, 'E', adopt(std::make_unique<LifeSupport>(Key{}, "1E", ModuleGrade::GradeE, 1, 1.3, 0.32, 300, 517)));
    // Time depends on grade alone: 300 for E, 450 for D, 600 for C, 900 for B and 1500 for A, at
    // every size.
    grid.put(1, 'D', adopt(std::make_unique<LifeSupport>(Key{}, "1D", ModuleGrade::GradeD, 1, 0.5, 0.36, 450, 1300)));
    grid.put(1, 'C', adopt(std::make_unique<LifeSupport>(Key{}, "1C", ModuleGrade::GradeC, 1, 1.3, 0.4, 600, 3210)));
    // Grade B is the heaviest of its size and D the lightest, while E, C and A weigh the same: 2,
    // 0.5 and 1.3 here.
    grid.put(1, 'B', adopt(std::make_unique<LifeSupport>(Key{}, "1B", ModuleGrade::GradeB, 1, 2, 0.44, 900, 8120)));
    grid.put(1, 'A', adopt(std::make_unique<LifeSupport>(Key{}, "1A", ModuleGrade::GradeA, 1, 1.3, 0.48, 1500, 20150)));
    grid.put(2, 'E', adopt(std::make_unique<LifeSupport>(Key{}, "2E", ModuleGrade::GradeE, 2, 2.5, 0.37, 300, 1456)));
    grid.put(2, 'D', adopt(std::make_unique<LifeSupport>(Key{}, "2D", ModuleGrade::GradeD, 2, 1, 0.41, 450, 3620)));
    grid.put(2, 'C', adopt(std::make_unique<LifeSupport>(Key{}, "2C", ModuleGrade::GradeC, 2, 2.5, 0.46, 600, 9054)));
    grid.put(2, 'B', adopt(std::make_unique<LifeSupport>(Key{}, "2B", ModuleGrade::GradeB, 2, 4, 0.451, 900, 22712)));
    grid.put(2, 'A', adopt(std::make_unique<LifeSupport>(Key{}, "2A", ModuleGrade::GradeA, 2, 2.5, 0.55, 1500, 56643)));
    // From size 2 on, mass doubles with each size within a grade: E goes 2.5, 5, 10, 20, 40.
    grid.put(3, 'E', adopt(std::make_unique<LifeSupport>(Key{}, "3E", ModuleGrade::GradeE, 3, 5, 0.42, 300, 4073)));
    grid.put(3, 'D', adopt(std::make_unique<LifeSupport>(Key{}, "3D", ModuleGrade::GradeD, 3, 2, 0.48, 450, 10213)));
    grid.put(3, 'C', adopt(std::make_unique<LifeSupport>(Key{}, "3C", ModuleGrade::GradeC, 3, 5, 0.53, 600, 25320)));
    grid.put(3, 'B', adopt(std::make_unique<LifeSupport>(Key{}, "3B", ModuleGrade::GradeB, 3, 8, 0.58, 900, 64271)));
    grid.put(3, 'A', adopt(std::make_unique<LifeSupport>(Key{}, "3A", ModuleGrade::GradeA, 3, 5, 0.64, 1500, 158721)));
    grid.put(4, 'E', adopt(std::make_unique<LifeSupport>(Key{}, "4E", ModuleGrade::GradeE, 4, 10, 0.5, 300, 11342)));
    grid.put(4, 'D', adopt(std::make_unique<LifeSupport>(Key{}, "4D", ModuleGrade::GradeD, 4, 4, 0.56, 450, 28534)));
    grid.put(4, 'C', adopt(std::make_unique<LifeSupport>(Key{}, "4C", ModuleGrade::GradeC, 4, 10, 0.62, 600, 70678)));
    grid.put(4, 'B', adopt(std::make_unique<LifeSupport>(Key{}, "4B", ModuleGrade::GradeB, 4, 16, 0.68, 900, 117941)));
    grid.put(4, 'A', adopt(std::make_unique<LifeSupport>(Key{}, "4A", ModuleGrade::GradeA, 4, 10, 0.74, 1500, 443979)));
    grid.put(5, 'E', adopt(std::make_unique<LifeSupport>(Key{}, "5E", ModuleGrade::GradeE, 5, 20, 0.57, 300, 31778)));
    grid.put(5, 'D', adopt(std::make_unique<LifeSupport>(Key{}, "5D", ModuleGrade::GradeD, 5, 8, 0.64, 450, 79678)));
    grid.put(5, 'C', adopt(std::make_unique<LifeSupport>(Key{}, "5C", ModuleGrade::GradeC, 5, 20, 0.71, 600, 198731)));
    grid.put(5, 'B', adopt(std::make_unique<LifeSupport>(Key{}, "5B", ModuleGrade::GradeB, 5, 32, 0.78, 900, 496735)));
    grid.put(5, 'A', adopt(std::make_unique<LifeSupport>(Key{}, "5A", ModuleGrade::GradeA, 5, 20, 0.85, 1500, 1241871)));
    grid.put(6, 'E', adopt(std::make_unique<LifeSupport>(Key{}, "6E", ModuleGrade::GradeE, 6, 40, 0.62, 300, 82300)));
    grid.put(6, 'D', adopt(std::make_unique<LifeSupport>(Key{}, "6D", ModuleGrade::GradeD, 6, 16, 0.72, 450, 170500)));
    grid.put(6, 'C', adopt(std::make_unique<LifeSupport>(Key{}, "6C", ModuleGrade::GradeC, 6, 40, 0.81, 600, 380937)));
    grid.put(6, 'B', adopt(std::make_unique<LifeSupport>(Key{}, "6B", ModuleGrade::GradeB, 6, 64, 0.89, 900, 930450)));
    grid.put(6, 'A', adopt(std::make_unique<LifeSupport>(Key{}, "6A", ModuleGrade::GradeA, 6, 40, 0.97, 1500, 2890750)));
}

// Counterpart of CreateEntries. It touches only the grid, since the modules themselves were handed
// to adopt.
void LifeSupport::ClearEntries() {
    // Afterwards the names no longer lead to the entries, but a pointer copied from one earlier
    // keeps its old value and is usable only as long as the module lives.
    grid.clear();
}
