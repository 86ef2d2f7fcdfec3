/*
 * Holds the thruster table: sizes 2 to 8, each in grades E to A. CreateEntries builds every entry,
 * passes its ownership to adopt and stores the returned pointer in the grid; ClearEntries empties
 * the grid again. The named constants are references to grid cells, so they follow both steps
 * without code of their own. An entry's figures come from the constructor, and GetParams adds the
 * two mass limits to what BaseModule reports.
 */
#include "system/modules/Thrusters.h"

#include <memory>

#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

ModuleGrid<Thrusters> Thrusters::grid;
// Each name is bound to a cell, not to the pointer inside it, so the binding can be made before
// the cell is filled. constinit turns a binding that would need start-up code into a compile
// error, so no other file's static initialiser can meet an unbound name. What a name reads still
// depends on CreateEntries having run.
constinit const Thrusters* const& Thrusters::SecondE = grid.cell(2, 'E');
constinit const Thrusters* const& Thrusters::SecondD = grid.cell(2, 'D');
constinit const Thrusters* const& Thrusters::SecondC = grid.cell(2, 'C');
constinit const Thrusters* const& Thrusters::SecondB = grid.cell(2, 'B');
constinit const Thrusters* const& Thrusters::SecondA = grid.cell(2, 'A');
constinit const Thrusters* const& Thrusters::ThirdE = grid.cell(3, 'E');
constinit const Thrusters* const& Thrusters::ThirdD = grid.cell(3, 'D');
constinit const Thrusters* const& Thrusters::ThirdC = grid.cell(3, 'C');
constinit const Thrusters* const& Thrusters::ThirdB = grid.cell(3, 'B');
constinit const Thrusters* const& Thrusters::ThirdA = grid.cell(3, 'A');
constinit const Thrusters* const& Thrusters::FourE = grid.cell(4, 'E');
constinit const Thrusters* const& Thrusters::FourD = grid.cell(4, 'D');
constinit const Thrusters* const& Thrusters::FourC = grid.cell(4, 'C');
constinit const Thrusters* const& Thrusters::FourB = grid.cell(4, 'B');
constinit const Thrusters* const& Thrusters::FourA = grid.cell(4, 'A');
constinit const Thrusters* const& Thrusters::FiveE = grid.cell(5, 'E');
constinit const Thrusters* const& Thrusters::FiveD = grid.cell(5, 'D');
constinit const Thrusters* const& Thrusters::FiveC = grid.cell(5, 'C');
constinit const Thrusters* const& Thrusters::FiveB = grid.cell(5, 'B');
constinit const Thrusters* const& Thrusters::FiveA = grid.cell(5, 'A');
constinit const Thrusters* const& Thrusters::SixE = grid.cell(6, 'E');
constinit const Thrusters* const& Thrusters::SixD = grid.cell(6, 'D');
constinit const Thrusters* const& Thrusters::SixC = grid.cell(6, 'C');
constinit const Thrusters* const& Thrusters::SixB = grid.cell(6, 'B');
constinit const Thrusters* const& Thrusters::SixA = grid.cell(6, 'A');
constinit const Thrusters* const& Thrusters::SevenE = grid.cell(7, 'E');
constinit const Thrusters* const& Thrusters::SevenD = grid.cell(7, 'D');
constinit const Thrusters* const& Thrusters::SevenC = grid.cell(7, 'C');
constinit const Thrusters* const& Thrusters::SevenB = grid.cell(7, 'B');
constinit const Thrusters* const& Thrusters::SevenA = grid.cell(7, 'A');
constinit const Thrusters* const& Thrusters::EightE = grid.cell(8, 'E');
constinit const Thrusters* const& Thrusters::EightD = grid.cell(8, 'D');
constinit const Thrusters* const& Thrusters::EightC = grid.cell(8, 'C');
constinit const Thrusters* const& Thrusters::EightB = grid.cell(8, 'B');
constinit const Thrusters* const& Thrusters::EightA = grid.cell(8, 'A');

// Mass comes before power here, and both are doubles, so swapped arguments still compile. In the
// 2D row, 1 is the mass and 2.25 the power.
Thrusters::Thrusters(Key,
                     const std::string& code,
                     const ModuleGrade& grade_,
                     double mass_,
                     double power_,
                     int32_t mClass_,
                     double shipMassOptimal_,
                     double maxShipMass_,
                     int32_t cost_)
    : BaseModule(code, ModuleSubType::Thrusters, ModuleType::MainModule, grade_) {
    power = power_;
    mass = mass_;
    maxShipMass = maxShipMass_;
    shipMassOptimal = shipMassOptimal_;
    mClass = mClass_;
    cost(cost_);
    singleton = true;
    // Reads the member, so it must follow the assignment of power: 2E has power 2 and gets 2 * 19
    // = 38.
    integrity = power * 19;
}

ModuleParams Thrusters::GetParams() const {
    // The qualified call runs the base version; a plain GetParams() would be dispatched back to
    // this override and never end.
    ModuleParams p = BaseModule::GetParams();
    p.add("shipMassOptimal", shipMassOptimal);
    p.add("maxShipMass", maxShipMass);
    return p;
}

void Thrusters::CreateEntries() {
    // A row gives its size and grade several times: as the grid cell, the code string, the
    // ModuleGrade and mClass. They must agree, or a name such as SecondE would lead to an entry
    // that describes itself as another.
    grid.put(2, 'E', adopt(std::make_unique<Thrusters>(Key{}, "2E", ModuleGrade::GradeE, 2.5, 2, 2, 48, 108, 2000)));
    // Grade D is the light one: at every size it weighs 0.4 of grade C, here 1 against 2.5. B
    // weighs 1.6 times C, while E and A weigh the same as C.
    grid.put(2, 'D', adopt(std::make_unique<Thrusters>(Key{}, "2D", ModuleGrade::GradeD, 1, 2.25, 2, 54, 108, 6000)));
    grid.put(2, 'C', adopt(std::make_unique<Thrusters>(Key{}, "2C", ModuleGrade::GradeC, 2.5, 2.5, 2, 60, 108, 17000)));
    grid.put(2, 'B', adopt(std::make_unique<Thrusters>(Key{}, "2B", ModuleGrade::GradeB, 4, 2.75, 2, 66, 108, 53000)));
    grid.put(2, 'A', adopt(std::make_unique<Thrusters>(Key{}, "2A", ModuleGrade::GradeA, 2.5, 3, 2, 72, 108, 160000)));
    // From size 2 to 7 the optimal mass follows grade C: E, D, B and A stand at 80, 90, 110 and
    // 120 percent of it. With 100 for 3C, this row gets 80.
    grid.put(3, 'E', adopt(std::make_unique<Thrusters>(Key{}, "3E", ModuleGrade::GradeE, 5, 2.48, 3, 80, 120, 6200)));
    grid.put(3, 'D', adopt(std::make_unique<Thrusters>(Key{}, "3D", ModuleGrade::GradeD, 2, 2.79, 3, 90, 135, 19000)));
    grid.put(3, 'C', adopt(std::make_unique<Thrusters>(Key{}, "3C", ModuleGrade::GradeC, 5, 3.1, 3, 100, 150, 56000)));
    grid.put(3, 'B', adopt(std::make_unique<Thrusters>(Key{}, "3B", ModuleGrade::GradeB, 8, 3.4, 3, 110, 165, 170000)));
    grid.put(3, 'A', adopt(std::make_unique<Thrusters>(Key{}, "3A", ModuleGrade::GradeA, 5, 3.72, 3, 120, 180, 507000)));
    grid.put(4, 'E', adopt(std::make_unique<Thrusters>(Key{}, "4E", ModuleGrade::GradeE, 10, 3.3, 4, 280, 420, 20000)));
    // The maximum is 1.5 times the optimal mass, rounded up to a whole number: 315 * 1.5 = 472.5
    // becomes 473.
    grid.put(4, 'D', adopt(std::make_unique<Thrusters>(Key{}, "4D", ModuleGrade::GradeD, 4, 3.69, 4, 315, 473, 60000)));
    grid.put(4, 'C', adopt(std::make_unique<Thrusters>(Key{}, "4C", ModuleGrade::GradeC, 10, 4.1, 4, 350, 525, 178000)));
    grid.put(4, 'B', adopt(std::make_unique<Thrusters>(Key{}, "4B", ModuleGrade::GradeB, 16, 4.5, 4, 385, 578, 536000)));
    grid.put(4, 'A', adopt(std::make_unique<Thrusters>(Key{}, "4A", ModuleGrade::GradeA, 10, 4.92, 4, 420, 630, 1610000)));
    grid.put(5, 'E', adopt(std::make_unique<Thrusters>(Key{}, "5E", ModuleGrade::GradeE, 20, 4.08, 5, 560, 840, 62000)));
    grid.put(5, 'D', adopt(std::make_unique<Thrusters>(Key{}, "5D", ModuleGrade::GradeD, 8, 4.59, 5, 630, 945, 190000)));
    grid.put(5, 'C', adopt(std::make_unique<Thrusters>(Key{}, "5C", ModuleGrade::GradeC, 20, 5.1, 5, 700, 1050, 568000)));
    grid.put(5, 'B', adopt(std::make_unique<Thrusters>(Key{}, "5B", ModuleGrade::GradeB, 32, 5.6, 5, 770, 1155, 1702000)));
    grid.put(5, 'A', adopt(std::make_unique<Thrusters>(Key{}, "5A", ModuleGrade::GradeA, 20, 6.12, 5, 840, 1260, 5102000)));
    grid.put(6, 'E', adopt(std::make_unique<Thrusters>(Key{}, "6E", ModuleGrade::GradeE, 40, 5, 6, 960, 1440, 200000)));
    grid.put(6, 'D', adopt(std::make_unique<Thrusters>(Key{}, "6D", ModuleGrade::GradeD, 16, 5.67, 6, 1080, 1620, 600000)));
    grid.put(6, 'C', adopt(std::make_unique<Thrusters>(Key{}, "6C", ModuleGrade::GradeC, 40, 6.3, 6, 1200, 1800, 1780000)));
    grid.put(6, 'B', adopt(std::make_unique<Thrusters>(Key{}, "6B", ModuleGrade::GradeB, 64, 6.93, 6, 1320, 1989, 5395000)));
    grid.put(6, 'A', adopt(std::make_unique<Thrusters>(Key{}, "6A", ModuleGrade::GradeA, 40, 7.56, 6, 1440, 2160, 16180000)));
    // Has the same two mass limits as 6A, 1440 and 2160, but weighs twice as much, takes less
    // power and costs far less.
    grid.put(7, 'E', adopt(std::make_unique<Thrusters>(Key{}, "7E", ModuleGrade::GradeE, 80, 6.08, 7, 1440, 2160, 633200)));
    grid.put(7, 'D', adopt(std::make_unique<Thrusters>(Key{}, "7D", ModuleGrade::GradeD, 32, 6.84, 7, 1620, 2430, 1901000)));
    grid.put(7, 'C', adopt(std::make_unique<Thrusters>(Key{}, "7C", ModuleGrade::GradeC, 80, 7.6, 7, 1800, 2700, 5699000)));
    grid.put(7, 'B', adopt(std::make_unique<Thrusters>(Key{}, "7B", ModuleGrade::GradeB, 128, 8.36, 7, 1980, 2970, 17097000)));
    grid.put(7, 'A', adopt(std::make_unique<Thrusters>(Key{}, "7A", ModuleGrade::GradeA, 80, 9.12, 7, 2160, 3249, 51290000)));
    // Size 8 leaves the percentages of the smaller sizes: E has 2940 against 3450 for C, about 85
    // percent.
    grid.put(8, 'E', adopt(std::make_unique<Thrusters>(Key{}, "8E", ModuleGrade::GradeE, 160, 7.2, 8, 2940, 4360, 2008000)));
    grid.put(8, 'D', adopt(std::make_unique<Thrusters>(Key{}, "8D", ModuleGrade::GradeD, 64, 8.1, 8, 3220, 4780, 6021000)));
    grid.put(8, 'C', adopt(std::make_unique<Thrusters>(Key{}, "8C", ModuleGrade::GradeC, 160, 9, 8, 3450, 5200, 18067000)));
    grid.put(8, 'B', adopt(std::make_unique<Thrusters>(Key{}, "8B", ModuleGrade::GradeB, 256, 9.9, 8, 3680, 5620, 53296000)));
    grid.put(8, 'A', adopt(std::make_unique<Thrusters>(Key{}, "8A", ModuleGrade::GradeA, 160, 10.8, 8, 3960, 6040, 162570000)));
}

void Thrusters::ClearEntries() {
    // No module is deleted by this class, since adopt took ownership. A pointer copied out of a
    // cell earlier keeps its old value.
    grid.clear();
}
