/*
 * Builds the shield generator entries for sizes 2 to 8, each in grades E to A, and binds a name to
 * the grid cell of every one. A row supplies nearly all the values; the constructor computes only
 * the integrity, and GetParams turns the stored grade coefficient into a strength figure that
 * rises with quality. CreateEntries must run before the names are read, and ClearEntries takes the
 * entries out of their reach again.
 */
#include "system/modules/Shields.h"

#include <memory>

#include "engine/Convert.h"
#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

// The single store behind all the names below, which hold no pointers of their own.
ModuleGrid<Shields> Shields::grid;
// Binding to a cell at compile time, as constinit demands, lets the name exist before any entry
// does; what it shows changes when CreateEntries puts a pointer in that cell. There is no size 1
// shield, so the names begin at size 2.
constinit const Shields* const& Shields::SecondE = grid.cell(2, 'E');
constinit const Shields* const& Shields::SecondD = grid.cell(2, 'D');
constinit const Shields* const& Shields::SecondC = grid.cell(2, 'C');
constinit const Shields* const& Shields::SecondB = grid.cell(2, 'B');
constinit const Shields* const& Shields::SecondA = grid.cell(2, 'A');
constinit const Shields* const& Shields::ThirdE = grid.cell(3, 'E');
constinit const Shields* const& Shields::ThirdD = grid.cell(3, 'D');
constinit const Shields* const& Shields::ThirdC = grid.cell(3, 'C');
constinit const Shields* const& Shields::ThirdB = grid.cell(3, 'B');
constinit const Shields* const& Shields::ThirdA = grid.cell(3, 'A');
constinit const Shields* const& Shields::FourE = grid.cell(4, 'E');
constinit const Shields* const& Shields::FourD = grid.cell(4, 'D');
constinit const Shields* const& Shields::FourC = grid.cell(4, 'C');
constinit const Shields* const& Shields::FourB = grid.cell(4, 'B');
constinit const Shields* const& Shields::FourA = grid.cell(4, 'A');
constinit const Shields* const& Shields::FiveE = grid.cell(5, 'E');
constinit const Shields* const& Shields::FiveD = grid.cell(5, 'D');
constinit const Shields* const& Shields::FiveC = grid.cell(5, 'C');
constinit const Shields* const& Shields::FiveB = grid.cell(5, 'B');
constinit const Shields* const& Shields::FiveA = grid.cell(5, 'A');
constinit const Shields* const& Shields::SixE = grid.cell(6, 'E');
constinit const Shields* const& Shields::SixD = grid.cell(6, 'D');
constinit const Shields* const& Shields::SixC = grid.cell(6, 'C');
constinit const Shields* const& Shields::SixB = grid.cell(6, 'B');
constinit const Shields* const& Shields::SixA = grid.cell(6, 'A');
constinit const Shields* const& Shields::SevenE = grid.cell(7, 'E');
constinit const Shields* const& Shields::SevenD = grid.cell(7, 'D');
constinit const Shields* const& Shields::SevenC = grid.cell(7, 'C');
constinit const Shields* const& Shields::SevenB = grid.cell(7, 'B');
constinit const Shields* const& Shields::SevenA = grid.cell(7, 'A');
constinit const Shields* const& Shields::EightE = grid.cell(8, 'E');
constinit const Shields* const& Shields::EightD = grid.cell(8, 'D');
constinit const Shields* const& Shields::EightC = grid.cell(8, 'C');
constinit const Shields* const& Shields::EightB = grid.cell(8, 'B');
constinit const Shields* const& Shields::EightA = grid.cell(8, 'A');

// The ten numbers after the grade convert to one another without an error, so their order in the
// table rows matters: coefficient, size, mass, power, reg, reg_broken, then the minimum, optimal
// and maximum mass, and cost last. The coefficient comes before the size, unlike in the sensor
// rows.
Shields::Shields(Key,
                 const std::string& code,
                 const ModuleGrade& grade_,
                 double decr_koef_,
                 double mClass_,
                 double mass_,
                 double power_,
                 double reg_,
                 double reg_broken_,
                 double minMass_,
                 double optimalMass_,
                 double maxMass_,
                 int32_t cost_)
    : BaseModule(code, ModuleSubType::Shields, ModuleType::Optional, grade_) {
    // Lower is better here: the table gives 4 to grade E and 0 to grade A.
    decr_koef = decr_koef_;
    // Stored as an integer although it is passed as a double; the rows hold whole numbers from 2
    // to 8.
    mClass = engine::toInt32(mClass_);
    mass = mass_;
    power = power_;
    reg = reg_;
    reg_broken = reg_broken_;
    minMass = minMass_;
    optimalMass = optimalMass_;
    maxMass = maxMass_;
    cost(cost_);
    // Uses the parameters, not the members, so it does not depend on the assignments above. For 2E
    // it is (2 + 0.9) * 9 = 26.1, and for 8A (8 + 5.6) * 9 = 122.4.
    integrity = (mClass_ + power_) * 9;
    singleton = true;
}

// Extends the base's list with the shield values. The minimum mass is not added here, and the
// maximum appears under the key maxShipMass, not under its member name.
ModuleParams Shields::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("reg_broken", reg_broken);
    p.add("reg", reg);
    // Flips the coefficient so that a bigger figure means a better grade: E gives 5 - 4 = 1, C
    // gives 5 - 2 = 3 and A gives 5 - 0 = 5. With coefficients from 0 to 4 the result stays
    // between 1 and 5.
    p.add("shieldStrength", 5 - decr_koef);
    p.add("optimalMass", optimalMass);
    p.add("maxShipMass", maxMass);
    return p;
}

// Within one size, the two regeneration values and the three masses are the same in all five
// grades; what varies is the coefficient, mass, power and cost. A change to a size's limits
// therefore has to be made in five rows. The put key, code string, grade and size argument of a
// row must also agree, as nothing here checks them.
void Shields::CreateEntries() {
    // Read as coefficient 4, size 2, mass 2.5, power 0.9, reg 1, reg_broken 1.6, mass limits 28,
    // 55 and 138, cost 1976. The limits follow the optimal mass: half of 55 is 27.5, rounded up to
    // 28, and 2.5 times 55 is 137.5, rounded up to 138.
    grid.put(2, 'E', adopt(std::make_unique<Shields>(Key{}, "2E", ModuleGrade::GradeE, 4, 2, 2.5, 0.9, 1, 1.6, 28, 55, 138, 1976)));
    grid.put(2, 'D', adopt(std::make_unique<Shields>(Key{}, "2D", ModuleGrade::GradeD, 3, 2, 1, 1.2, 1, 1.6, 28, 55, 138, 5955)));
    grid.put(2, 'C', adopt(std::make_unique<Shields>(Key{}, "2C", ModuleGrade::GradeC, 2, 2, 2.5, 1.5, 1, 1.6, 28, 55, 138, 17649)));
    grid.put(2, 'B', adopt(std::make_unique<Shields>(Key{}, "2B", ModuleGrade::GradeB, 1, 2, 4, 1.8, 1, 1.6, 28, 55, 138, 53672)));
    grid.put(2, 'A', adopt(std::make_unique<Shields>(Key{}, "2A", ModuleGrade::GradeA, 0, 2, 2.5, 2.1, 1, 1.6, 28, 55, 138, 160722)));
    // Each grade above E adds a third of the grade E power: here 1.08 / 3 = 0.36, so D draws 1.44
    // and A draws 2.52. As integrity is computed from power, it rises with the grade too, from
    // 36.72 for 3E to 49.68 for 3A.
    grid.put(3, 'E', adopt(std::make_unique<Shields>(Key{}, "3E", ModuleGrade::GradeE, 4, 3, 5, 1.08, 1, 1.9, 83, 165, 413, 6241)));
    grid.put(3, 'D', adopt(std::make_unique<Shields>(Key{}, "3D", ModuleGrade::GradeD, 3, 3, 2, 1.44, 1, 1.9, 83, 165, 413, 18813)));
    grid.put(3, 'C', adopt(std::make_unique<Shields>(Key{}, "3C", ModuleGrade::GradeC, 2, 3, 5, 1.8, 1, 1.9, 83, 165, 413, 56425)));
    grid.put(3, 'B', adopt(std::make_unique<Shields>(Key{}, "3B", ModuleGrade::GradeB, 1, 3, 8, 2.16, 1, 1.9, 83, 165, 413, 169471)));
    grid.put(3, 'A', adopt(std::make_unique<Shields>(Key{}, "3A", ModuleGrade::GradeA, 0, 3, 5, 2.52, 1, 1.9, 83, 165, 413, 507984)));
    grid.put(4, 'E', adopt(std::make_unique<Shields>(Key{}, "4E", ModuleGrade::GradeE, 4, 4, 10, 1.32, 1, 2.5, 143, 285, 713, 19866)));
    grid.put(4, 'D', adopt(std::make_unique<Shields>(Key{}, "4D", ModuleGrade::GradeD, 3, 4, 4, 1.76, 1, 2.5, 143, 285, 713, 59788)));
    grid.put(4, 'C', adopt(std::make_unique<Shields>(Key{}, "4C", ModuleGrade::GradeC, 2, 4, 10, 2.2, 1, 2.5, 143, 285, 713, 178945)));
    grid.put(4, 'B', adopt(std::make_unique<Shields>(Key{}, "4B", ModuleGrade::GradeB, 1, 4, 16, 2.64, 1, 2.5, 143, 285, 713, 536749)));
    grid.put(4, 'A', adopt(std::make_unique<Shields>(Key{}, "4A", ModuleGrade::GradeA, 0, 4, 10, 3.08, 1, 2.5, 143, 285, 713, 1610090)));
    grid.put(5, 'E', adopt(std::make_unique<Shields>(Key{}, "5E", ModuleGrade::GradeE, 4, 5, 20, 1.56, 1, 3.7, 203, 405, 1013, 63015)));
    grid.put(5, 'D', adopt(std::make_unique<Shields>(Key{}, "5D", ModuleGrade::GradeD, 3, 5, 8, 2.08, 1, 3.7, 203, 405, 1013, 189990)));
    grid.put(5, 'C', adopt(std::make_unique<Shields>(Key{}, "5C", ModuleGrade::GradeC, 2, 5, 20, 2.6, 1, 3.7, 203, 405, 1013, 567100)));
    grid.put(5, 'B', adopt(std::make_unique<Shields>(Key{}, "5B", ModuleGrade::GradeB, 1, 5, 32, 3.12, 1, 3.7, 203, 405, 1013, 1702345)));
    grid.put(5, 'A', adopt(std::make_unique<Shields>(Key{}, "5A", ModuleGrade::GradeA, 0, 5, 20, 3.64, 1, 3.7, 203, 405, 1013, 5102989)));
    // From size 6 on, reg also grows with size, to 1.3, 1.8 and 2.3; in sizes 2 to 5 it is 1, and
    // only reg_broken changes.
    grid.put(6, 'E', adopt(std::make_unique<Shields>(Key{}, "6E", ModuleGrade::GradeE, 4, 6, 40, 1.86, 1.3, 5.3, 270, 540, 1350, 199990)));
    grid.put(6, 'D', adopt(std::make_unique<Shields>(Key{}, "6D", ModuleGrade::GradeD, 3, 6, 16, 2.48, 1.3, 5.3, 270, 540, 1350, 599990)));
    grid.put(6, 'C', adopt(std::make_unique<Shields>(Key{}, "6C", ModuleGrade::GradeC, 2, 6, 40, 3.1, 1.3, 5.3, 270, 540, 1350, 1797790)));
    grid.put(6, 'B', adopt(std::make_unique<Shields>(Key{}, "6B", ModuleGrade::GradeB, 1, 6, 32, 3.72, 1.3, 5.3, 270, 540, 1350, 5393120)));
    grid.put(6, 'A', adopt(std::make_unique<Shields>(Key{}, "6A", ModuleGrade::GradeA, 0, 6, 20, 4.34, 1.3, 5.3, 270, 540, 1350, 16189560)));
    grid.put(7, 'E', adopt(std::make_unique<Shields>(Key{}, "7E", ModuleGrade::GradeE, 4, 7, 80, 2.1, 1.8, 7.3, 530, 1060, 2650, 617230)));
    grid.put(7, 'D', adopt(std::make_unique<Shields>(Key{}, "7D", ModuleGrade::GradeD, 3, 7, 32, 2.8, 1.8, 7.3, 530, 1060, 2650, 1852109)));
    grid.put(7, 'C', adopt(std::make_unique<Shields>(Key{}, "7C", ModuleGrade::GradeC, 2, 7, 80, 3.5, 1.8, 7.3, 530, 1060, 2650, 5618990)));
    grid.put(7, 'B', adopt(std::make_unique<Shields>(Key{}, "7B", ModuleGrade::GradeB, 1, 7, 128, 4.2, 1.8, 7.3, 530, 1060, 2650, 17099450)));
    grid.put(7, 'A', adopt(std::make_unique<Shields>(Key{}, "7A", ModuleGrade::GradeA, 0, 7, 80, 4.9, 1.8, 7.3, 530, 1060, 2650, 51230190)));
    // The largest size: optimal mass 1800, with limits at exactly half and 2.5 times that, 900 and
    // 4500.
    grid.put(8, 'E', adopt(std::make_unique<Shields>(Key{}, "8E", ModuleGrade::GradeE, 4, 8, 160, 2.4, 2.3, 9.5, 900, 1800, 4500, 2006340)));
    grid.put(8, 'D', adopt(std::make_unique<Shields>(Key{}, "8D", ModuleGrade::GradeD, 3, 8, 64, 3.2, 2.3, 9.5, 900, 1800, 4500, 5620000)));
    grid.put(8, 'C', adopt(std::make_unique<Shields>(Key{}, "8C", ModuleGrade::GradeC, 2, 8, 160, 4, 2.3, 9.5, 900, 1800, 4500, 17900180)));
    grid.put(8, 'B', adopt(std::make_unique<Shields>(Key{}, "8B", ModuleGrade::GradeB, 1, 8, 256, 4.8, 2.3, 9.5, 900, 1800, 4500, 53105200)));
    grid.put(8, 'A', adopt(std::make_unique<Shields>(Key{}, "8A", ModuleGrade::GradeA, 0, 8, 160, 5.6, 2.3, 9.5, 900, 1800, 4500, 143700500)));
}

// Works on the grid alone; the named references need no reset, because they look into its cells.
void Shields::ClearEntries() {
    grid.clear();
}
