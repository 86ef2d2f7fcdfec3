/*
 * Builds the power plant catalogue: 40 entries, sizes 2 to 9 with grades E to A, each stored in a
 * grid cell that a named reference also views. CreateEntries constructs a plant, hands its
 * unique_ptr to adopt and puts the result in the grid; ClearEntries empties the grid again. The
 * constructor turns the table's figures into fields and derives integrity from the generated
 * power. The grid is shared static state, so the names are useful only between those two calls.
 */
#include "system/modules/PowerPlant.h"

#include <memory>

#include "engine/Convert.h"
#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

// One grid serves the whole program. The references below bind to its cells and not to the plants,
// so they can be set up before any plant exists.
ModuleGrid<PowerPlant> PowerPlant::grid;
// constinit makes the compiler reject this definition if the binding can't be done at compile
// time, so other static initialisers can use the name without depending on the order in which
// source files are initialised. The cell itself is filled later, in CreateEntries. Size and letter
// must match the name: SecondE views cell (2, 'E'), and a wrong pair would compile yet show
// another plant.
constinit const PowerPlant* const& PowerPlant::SecondE = grid.cell(2, 'E');
constinit const PowerPlant* const& PowerPlant::SecondD = grid.cell(2, 'D');
constinit const PowerPlant* const& PowerPlant::SecondC = grid.cell(2, 'C');
constinit const PowerPlant* const& PowerPlant::SecondB = grid.cell(2, 'B');
constinit const PowerPlant* const& PowerPlant::SecondA = grid.cell(2, 'A');
constinit const PowerPlant* const& PowerPlant::ThirdE = grid.cell(3, 'E');
constinit const PowerPlant* const& PowerPlant::ThirdD = grid.cell(3, 'D');
constinit const PowerPlant* const& PowerPlant::ThirdC = grid.cell(3, 'C');
constinit const PowerPlant* const& PowerPlant::ThirdB = grid.cell(3, 'B');
constinit const PowerPlant* const& PowerPlant::ThirdA = grid.cell(3, 'A');
constinit const PowerPlant* const& PowerPlant::FourE = grid.cell(4, 'E');
constinit const PowerPlant* const& PowerPlant::FourD = grid.cell(4, 'D');
constinit const PowerPlant* const& PowerPlant::FourC = grid.cell(4, 'C');
constinit const PowerPlant* const& PowerPlant::FourB = grid.cell(4, 'B');
constinit const PowerPlant* const& PowerPlant::FourA = grid.cell(4, 'A');
constinit const PowerPlant* const& PowerPlant::FiveE = grid.cell(5, 'E');
constinit const PowerPlant* const& PowerPlant::FiveD = grid.cell(5, 'D');
constinit const PowerPlant* const& PowerPlant::FiveC = grid.cell(5, 'C');
constinit const PowerPlant* const& PowerPlant::FiveB = grid.cell(5, 'B');
constinit const PowerPlant* const& PowerPlant::FiveA = grid.cell(5, 'A');
constinit const PowerPlant* const& PowerPlant::SixE = grid.cell(6, 'E');
constinit const PowerPlant* const& PowerPlant::SixD = grid.cell(6, 'D');
constinit const PowerPlant* const& PowerPlant::SixC = grid.cell(6, 'C');
constinit const PowerPlant* const& PowerPlant::SixB = grid.cell(6, 'B');
constinit const PowerPlant* const& PowerPlant::SixA = grid.cell(6, 'A');
constinit const PowerPlant* const& PowerPlant::SevenE = grid.cell(7, 'E');
constinit const PowerPlant* const& PowerPlant::SevenD = grid.cell(7, 'D');
constinit const PowerPlant* const& PowerPlant::SevenC = grid.cell(7, 'C');
constinit const PowerPlant* const& PowerPlant::SevenB = grid.cell(7, 'B');
constinit const PowerPlant* const& PowerPlant::SevenA = grid.cell(7, 'A');
constinit const PowerPlant* const& PowerPlant::EightE = grid.cell(8, 'E');
constinit const PowerPlant* const& PowerPlant::EightD = grid.cell(8, 'D');
constinit const PowerPlant* const& PowerPlant::EightC = grid.cell(8, 'C');
constinit const PowerPlant* const& PowerPlant::EightB = grid.cell(8, 'B');
constinit const PowerPlant* const& PowerPlant::EightA = grid.cell(8, 'A');
constinit const PowerPlant* const& PowerPlant::NineE = grid.cell(9, 'E');
constinit const PowerPlant* const& PowerPlant::NineD = grid.cell(9, 'D');
constinit const PowerPlant* const& PowerPlant::NineC = grid.cell(9, 'C');
constinit const PowerPlant* const& PowerPlant::NineB = grid.cell(9, 'B');
constinit const PowerPlant* const& PowerPlant::NineA = grid.cell(9, 'A');

// The class number sits between powerGen_ and heatEfficiency_, and numeric arguments convert into
// each other silently, so check the order when adding a table row.
PowerPlant::PowerPlant(Key,
                       const std::string& code,
                       const ModuleGrade& grade_,
                       double mass_,
                       double powerGen_,
                       int32_t mClass_,
                       double heatEfficiency_,
                       int32_t cost_)
    : BaseModule(code, ModuleSubType::PowerPlant, ModuleType::MainModule, grade_) {
    mClass = mClass_;
    mass = mass_;
    powerGen = powerGen_;
    // A plant's own power figure is fixed at zero; what it supplies is kept apart in powerGen.
    // That is why the constructor takes no power argument.
    power = 0;
    cost(cost_);
    heatEfficiency = heatEfficiency_;
    // Set for each plant regardless of size or grade, as it is not a table figure.
    singleton = true;
    // Must come after powerGen is assigned, because the field starts as NaN. A 2E plant with
    // powerGen 6.5 gives 6.5 * 6.3 = 40.95, and a 9A with 48 gives 302.4, before toInt32 makes it
    // an integer. Changing a plant's output in the table therefore changes its integrity too.
    integrity = engine::toInt32(powerGen * 6.3);
}

// Extends the base class's parameters instead of replacing them, working on a local copy. Of the
// figures set in this class's constructor, only powerGen is added here; heatEfficiency is not.
ModuleParams PowerPlant::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("powerGen", powerGen);
    return p;
}

// Each row states its size three times, as the grid row, in the code text and as the class
// argument, and its grade three times, as the grid letter, in the code and as the ModuleGrade.
// Nothing here checks that they agree, so a new row must keep them in step. Key{} can be written
// because this is a member function; make_unique then only forwards it to the public constructor
// without having to name the private type.
void PowerPlant::CreateEntries() {
    // Read after the grade, the figures are mass 2.5, powerGen 6.5, class 2, heatEfficiency 1 and
    // cost 2000. Within one size, powerGen and cost rise from E to A, heatEfficiency never rises,
    // and D has the lowest mass.
    grid.put(2, 'E', adopt(std::make_unique<PowerPlant>(Key{}, "2E", ModuleGrade::GradeE, 2.5, 6.5, 2, 1, 2000)));
    grid.put(2, 'D', adopt(std::make_unique<PowerPlant>(Key{}, "2D", ModuleGrade::GradeD, 1, 7.3, 2, 0.75, 6000)));
    grid.put(2, 'C', adopt(std::make_unique<PowerPlant>(Key{}, "2C", ModuleGrade::GradeC, 1.3, 8.1, 2, 0.5, 17000)));
    grid.put(2, 'B', adopt(std::make_unique<PowerPlant>(Key{}, "2B", ModuleGrade::GradeB, 2, 8.9, 2, 0.45, 53000)));
    grid.put(2, 'A', adopt(std::make_unique<PowerPlant>(Key{}, "2A", ModuleGrade::GradeA, 1.3, 9.7, 2, 0.4, 160000)));
    // Sizes overlap in output: 3E generates 8 while the smaller 2A generates 9.7, so code that
    // picks a plant by power must compare powerGen and not the size.
    grid.put(3, 'E', adopt(std::make_unique<PowerPlant>(Key{}, "3E", ModuleGrade::GradeE, 5, 8, 3, 0.75, 6000)));
    grid.put(3, 'D', adopt(std::make_unique<PowerPlant>(Key{}, "3D", ModuleGrade::GradeD, 2, 9, 3, 0.75, 17000)));
    grid.put(3, 'C', adopt(std::make_unique<PowerPlant>(Key{}, "3C", ModuleGrade::GradeC, 2.5, 10, 3, 0.5, 53000)));
    grid.put(3, 'B', adopt(std::make_unique<PowerPlant>(Key{}, "3B", ModuleGrade::GradeB, 4, 11, 3, 0.45, 160000)));
    grid.put(3, 'A', adopt(std::make_unique<PowerPlant>(Key{}, "3A", ModuleGrade::GradeA, 2.5, 12, 3, 0.4, 480000)));
    grid.put(4, 'E', adopt(std::make_unique<PowerPlant>(Key{}, "4E", ModuleGrade::GradeE, 10, 10.4, 4, 1, 17000)));
    grid.put(4, 'D', adopt(std::make_unique<PowerPlant>(Key{}, "4D", ModuleGrade::GradeD, 4, 11.7, 4, 0.75, 53000)));
    grid.put(4, 'C', adopt(std::make_unique<PowerPlant>(Key{}, "4C", ModuleGrade::GradeC, 5, 13, 4, 0.5, 160000)));
    grid.put(4, 'B', adopt(std::make_unique<PowerPlant>(Key{}, "4B", ModuleGrade::GradeB, 8, 14.3, 4, 0.45, 480000)));
    grid.put(4, 'A', adopt(std::make_unique<PowerPlant>(Key{}, "4A", ModuleGrade::GradeA, 5, 15.6, 4, 0.4, 1420000)));
    grid.put(5, 'E', adopt(std::make_unique<PowerPlant>(Key{}, "5E", ModuleGrade::GradeE, 20, 13.6, 5, 1, 53000)));
    grid.put(5, 'D', adopt(std::make_unique<PowerPlant>(Key{}, "5D", ModuleGrade::GradeD, 8, 15.3, 5, 0.75, 160000)));
    grid.put(5, 'C', adopt(std::make_unique<PowerPlant>(Key{}, "5C", ModuleGrade::GradeC, 10, 17, 5, 0.5, 480000)));
    grid.put(5, 'B', adopt(std::make_unique<PowerPlant>(Key{}, "5B", ModuleGrade::GradeB, 16, 18.7, 5, 0.45, 1440000)));
    grid.put(5, 'A', adopt(std::make_unique<PowerPlant>(Key{}, "5A", ModuleGrade::GradeA, 10, 20.4, 5, 0.4, 4320000)));
    grid.put(6, 'E', adopt(std::make_unique<PowerPlant>(Key{}, "6E", ModuleGrade::GradeE, 40, 16.8, 6, 1, 160000)));
    grid.put(6, 'D', adopt(std::make_unique<PowerPlant>(Key{}, "6D", ModuleGrade::GradeD, 16, 18.9, 6, 0.75, 480000)));
    grid.put(6, 'C', adopt(std::make_unique<PowerPlant>(Key{}, "6C", ModuleGrade::GradeC, 20, 21, 6, 0.5, 1442000)));
    grid.put(6, 'B', adopt(std::make_unique<PowerPlant>(Key{}, "6B", ModuleGrade::GradeB, 32, 23.1, 6, 0.45, 4323000)));
    grid.put(6, 'A', adopt(std::make_unique<PowerPlant>(Key{}, "6A", ModuleGrade::GradeA, 20, 25.2, 6, 0.4, 12600000)));
    grid.put(7, 'E', adopt(std::make_unique<PowerPlant>(Key{}, "7E", ModuleGrade::GradeE, 80, 20, 7, 1, 468000)));
    grid.put(7, 'D', adopt(std::make_unique<PowerPlant>(Key{}, "7D", ModuleGrade::GradeD, 32, 22.5, 7, 0.75, 1406000)));
    grid.put(7, 'C', adopt(std::make_unique<PowerPlant>(Key{}, "7C", ModuleGrade::GradeC, 40, 25, 7, 0.5, 4216000)));
    grid.put(7, 'B', adopt(std::make_unique<PowerPlant>(Key{}, "7B", ModuleGrade::GradeB, 64, 27.5, 7, 0.45, 13000000)));
    grid.put(7, 'A', adopt(std::make_unique<PowerPlant>(Key{}, "7A", ModuleGrade::GradeA, 40, 30, 7, 0.4, 38000000)));
    grid.put(8, 'E', adopt(std::make_unique<PowerPlant>(Key{}, "8E", ModuleGrade::GradeE, 160, 24, 8, 1, 1402000)));
    grid.put(8, 'D', adopt(std::make_unique<PowerPlant>(Key{}, "8D", ModuleGrade::GradeD, 64, 27, 8, 0.75, 4216000)));
    grid.put(8, 'C', adopt(std::make_unique<PowerPlant>(Key{}, "8C", ModuleGrade::GradeC, 80, 30, 8, 0.5, 12640000)));
    grid.put(8, 'B', adopt(std::make_unique<PowerPlant>(Key{}, "8B", ModuleGrade::GradeB, 128, 33, 8, 0.45, 38000000)));
    grid.put(8, 'A', adopt(std::make_unique<PowerPlant>(Key{}, "8A", ModuleGrade::GradeA, 80, 36, 8, 0.4, 162000000)));
    grid.put(9, 'E', adopt(std::make_unique<PowerPlant>(Key{}, "9E", ModuleGrade::GradeE, 320, 28, 9, 1, 4216000)));
    grid.put(9, 'D', adopt(std::make_unique<PowerPlant>(Key{}, "9D", ModuleGrade::GradeD, 128, 33, 9, 0.75, 12890000)));
    grid.put(9, 'C', adopt(std::make_unique<PowerPlant>(Key{}, "9C", ModuleGrade::GradeC, 160, 38, 9, 0.5, 41700460)));
    grid.put(9, 'B', adopt(std::make_unique<PowerPlant>(Key{}, "9B", ModuleGrade::GradeB, 256, 43, 9, 0.45, 163200900)));
    grid.put(9, 'A', adopt(std::make_unique<PowerPlant>(Key{}, "9A", ModuleGrade::GradeA, 160, 48, 9, 0.4, 272490250)));
}

// Empties the cells that the named references view, so those names no longer lead to the entries
// put there. A plain pointer copied from a name earlier is not updated by this call. Nothing here
// deals with the objects that were passed to adopt.
void PowerPlant::ClearEntries() {
    grid.clear();
}
