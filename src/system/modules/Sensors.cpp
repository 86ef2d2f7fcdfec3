/*
 * Builds the fixed table of sensor modules, sizes 1 to 8 in grades E to A and size 9 in E and D,
 * and gives every entry a name. CreateEntries constructs the entries, passes them through adopt
 * and puts the resulting pointers into grid; the named references are bound to grid cells, so they
 * show an entry once it is put there. The constructor derives range and integrity from the row's
 * numbers, and GetParams adds the range to the base's parameters. Reading an entry through its
 * name makes sense only between CreateEntries and ClearEntries.
 */
#include "system/modules/Sensors.h"

#include <memory>

#include "engine/Convert.h"
#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

// Holds plain pointers to the entries, and the references below are views into this object, so it
// must stay the one grid that CreateEntries fills.
ModuleGrid<Sensors> Sensors::grid;
// The reference binds to the cell itself, not to a copy of the pointer in it, so a later put or
// clear shows through the name with no further assignment. constinit makes the compiler reject a
// binding that would need run-time code, which keeps these names independent of the order in which
// static objects are initialised. The size and letter passed here must match the put call for the
// same entry.
constinit const Sensors* const& Sensors::FirstE = grid.cell(1, 'E');
constinit const Sensors* const& Sensors::FirstD = grid.cell(1, 'D');
constinit const Sensors* const& Sensors::FirstC = grid.cell(1, 'C');
constinit const Sensors* const& Sensors::FirstB = grid.cell(1, 'B');
constinit const Sensors* const& Sensors::FirstA = grid.cell(1, 'A');
constinit const Sensors* const& Sensors::SecondE = grid.cell(2, 'E');
constinit const Sensors* const& Sensors::SecondD = grid.cell(2, 'D');
constinit const Sensors* const& Sensors::SecondC = grid.cell(2, 'C');
constinit const Sensors* const& Sensors::SecondB = grid.cell(2, 'B');
constinit const Sensors* const& Sensors::SecondA = grid.cell(2, 'A');
constinit const Sensors* const& Sensors::ThirdE = grid.cell(3, 'E');
constinit const Sensors* const& Sensors::ThirdD = grid.cell(3, 'D');
constinit const Sensors* const& Sensors::ThirdC = grid.cell(3, 'C');
constinit const Sensors* const& Sensors::ThirdB = grid.cell(3, 'B');
constinit const Sensors* const& Sensors::ThirdA = grid.cell(3, 'A');
constinit const Sensors* const& Sensors::FourE = grid.cell(4, 'E');
constinit const Sensors* const& Sensors::FourD = grid.cell(4, 'D');
constinit const Sensors* const& Sensors::FourC = grid.cell(4, 'C');
constinit const Sensors* const& Sensors::FourB = grid.cell(4, 'B');
constinit const Sensors* const& Sensors::FourA = grid.cell(4, 'A');
constinit const Sensors* const& Sensors::FiveE = grid.cell(5, 'E');
constinit const Sensors* const& Sensors::FiveD = grid.cell(5, 'D');
constinit const Sensors* const& Sensors::FiveC = grid.cell(5, 'C');
constinit const Sensors* const& Sensors::FiveB = grid.cell(5, 'B');
constinit const Sensors* const& Sensors::FiveA = grid.cell(5, 'A');
constinit const Sensors* const& Sensors::SixE = grid.cell(6, 'E');
constinit const Sensors* const& Sensors::SixD = grid.cell(6, 'D');
constinit const Sensors* const& Sensors::SixC = grid.cell(6, 'C');
constinit const Sensors* const& Sensors::SixB = grid.cell(6, 'B');
constinit const Sensors* const& Sensors::SixA = grid.cell(6, 'A');
constinit const Sensors* const& Sensors::SevenE = grid.cell(7, 'E');
constinit const Sensors* const& Sensors::SevenD = grid.cell(7, 'D');
constinit const Sensors* const& Sensors::SevenC = grid.cell(7, 'C');
constinit const Sensors* const& Sensors::SevenB = grid.cell(7, 'B');
constinit const Sensors* const& Sensors::SevenA = grid.cell(7, 'A');
constinit const Sensors* const& Sensors::EightE = grid.cell(8, 'E');
constinit const Sensors* const& Sensors::EightD = grid.cell(8, 'D');
constinit const Sensors* const& Sensors::EightC = grid.cell(8, 'C');
constinit const Sensors* const& Sensors::EightB = grid.cell(8, 'B');
constinit const Sensors* const& Sensors::EightA = grid.cell(8, 'A');
// Size 9 has names for grades E and D only, matching the two size 9 rows in CreateEntries. A
// further grade needs a declaration in the header, a definition here and a put row.
constinit const Sensors* const& Sensors::NineE = grid.cell(9, 'E');
constinit const Sensors* const& Sensors::NineD = grid.cell(9, 'D');

// The parameters after the grade are plain numbers that convert to one another, so two swapped
// values in a table row would still compile. Their order is size, mass, power, range factor and
// cost.
Sensors::Sensors(Key,
                 const std::string& code,
                 const ModuleGrade& grade_,
                 double mClass_,
                 double mass_,
                 double power_,
                 double rangeFactor_,
                 int32_t cost_)
    : BaseModule(code, ModuleSubType::Sensors, ModuleType::MainModule, grade_) {
    // The size arrives as a double and is stored as an integer; the table passes whole numbers, so
    // no fraction is lost.
    mClass = engine::toInt32(mClass_);
    mass = mass_;
    power = power_;
    // The table stores a factor, not the range itself: 1E has factor 4, giving 4 * 45 = 180
    // light-seconds, and 8A has 7.68, giving 345.6.
    distance = rangeFactor_ * 45;
    cost(cost_);
    // Reads the members distance and mClass, not the parameters, so both must be assigned before
    // this line; distance would otherwise still be NaN and spoil the result. For 1E this is 180 *
    // (1 + 8) = 1620, and for 8A it is 345.6 * (8 + 8) = 5529.6.
    integrity = distance * (mClass + 8);
    singleton = true;
}

// Starts from the base's parameters and appends the range, so the common values come first. The
// qualified call is needed: an unqualified GetParams would call this override again without end.
ModuleParams Sensors::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("distance", distance);
    return p;
}

// Every row states its size and grade more than once: in the put key, in the code string, in the
// ModuleGrade and in the size argument. Nothing in this method compares them, so they have to be
// kept in step by hand. The named references depend on the put key alone.
void Sensors::CreateEntries() {
    // Read as size 1, mass 1.3, power 0.16, range factor 4, cost 517. make_unique creates the
    // owner, adopt takes it over, and the grid receives only the pointer that adopt returns.
    grid.put(1, 'E', adopt(std::make_unique<Sensors>(Key{}, "1E", ModuleGrade::GradeE, 1, 1.3, 0.16, 4, 517)));
    grid.put(1, 'D', adopt(std::make_unique<Sensors>(Key{}, "1D", ModuleGrade::GradeD, 1, 0.5, 0.18, 4.5, 1293)));
    grid.put(1, 'C', adopt(std::make_unique<Sensors>(Key{}, "1C", ModuleGrade::GradeC, 1, 1.3, 0.2, 5, 3235)));
    grid.put(1, 'B', adopt(std::make_unique<Sensors>(Key{}, "1B", ModuleGrade::GradeB, 1, 2, 0.33, 5.5, 8078)));
    grid.put(1, 'A', adopt(std::make_unique<Sensors>(Key{}, "1A", ModuleGrade::GradeA, 1, 1.3, 0.6, 6, 20190)));
    // For sizes 1 to 8 the grade E factor grows by 0.16 a size, and each better grade adds an
    // eighth of it. Here 4.16 / 8 = 0.52, so D is 4.68, C 5.2, B 5.72 and A 6.24.
    grid.put(2, 'E', adopt(std::make_unique<Sensors>(Key{}, "2E", ModuleGrade::GradeE, 2, 2.5, 0.18, 4.16, 1448)));
    grid.put(2, 'D', adopt(std::make_unique<Sensors>(Key{}, "2D", ModuleGrade::GradeD, 2, 1, 0.21, 4.68, 3620)));
    grid.put(2, 'C', adopt(std::make_unique<Sensors>(Key{}, "2C", ModuleGrade::GradeC, 2, 2.5, 0.23, 5.2, 9067)));
    grid.put(2, 'B', adopt(std::make_unique<Sensors>(Key{}, "2B", ModuleGrade::GradeB, 2, 4, 0.38, 5.72, 22620)));
    grid.put(2, 'A', adopt(std::make_unique<Sensors>(Key{}, "2A", ModuleGrade::GradeA, 2, 2.5, 0.69, 6.24, 56548)));
    grid.put(3, 'E', adopt(std::make_unique<Sensors>(Key{}, "3E", ModuleGrade::GradeE, 3, 5, 0.22, 4.32, 4056)));
    grid.put(3, 'D', adopt(std::make_unique<Sensors>(Key{}, "3D", ModuleGrade::GradeD, 3, 2, 0.25, 4.86, 10114)));
    grid.put(3, 'C', adopt(std::make_unique<Sensors>(Key{}, "3C", ModuleGrade::GradeC, 3, 5, 0.28, 5.4, 25345)));
    grid.put(3, 'B', adopt(std::make_unique<Sensors>(Key{}, "3B", ModuleGrade::GradeB, 3, 8, 0.46, 5.94, 63443)));
    grid.put(3, 'A', adopt(std::make_unique<Sensors>(Key{}, "3A", ModuleGrade::GradeA, 3, 5, 0.84, 6.48, 158320)));
    grid.put(4, 'E', adopt(std::make_unique<Sensors>(Key{}, "4E", ModuleGrade::GradeE, 4, 10, 0.27, 4.48, 11342)));
    grid.put(4, 'D', adopt(std::make_unique<Sensors>(Key{}, "4D", ModuleGrade::GradeD, 4, 4, 0.31, 5.04, 28345)));
    grid.put(4, 'C', adopt(std::make_unique<Sensors>(Key{}, "4C", ModuleGrade::GradeC, 4, 10, 0.34, 5.6, 70989)));
    grid.put(4, 'B', adopt(std::make_unique<Sensors>(Key{}, "4B", ModuleGrade::GradeB, 4, 16, 0.56, 6.16, 177320)));
    grid.put(4, 'A', adopt(std::make_unique<Sensors>(Key{}, "4A", ModuleGrade::GradeA, 4, 10, 1.02, 6.72, 445346)));
    grid.put(5, 'E', adopt(std::make_unique<Sensors>(Key{}, "5E", ModuleGrade::GradeE, 5, 20, 0.33, 4.64, 31674)));
    grid.put(5, 'D', adopt(std::make_unique<Sensors>(Key{}, "5D", ModuleGrade::GradeD, 5, 8, 0.37, 5.22, 79889)));
    grid.put(5, 'C', adopt(std::make_unique<Sensors>(Key{}, "5C", ModuleGrade::GradeC, 5, 20, 0.41, 5.8, 198699)));
    grid.put(5, 'B', adopt(std::make_unique<Sensors>(Key{}, "5B", ModuleGrade::GradeB, 5, 32, 0.68, 6.38, 496657)));
    grid.put(5, 'A', adopt(std::make_unique<Sensors>(Key{}, "5A", ModuleGrade::GradeA, 5, 20, 1.23, 6.96, 1242345)));
    // In sizes 1 to 8, grades E, C and A share one mass, D is the lightest and B the heaviest:
    // here 40, 16 and 64.
    grid.put(6, 'E', adopt(std::make_unique<Sensors>(Key{}, "6E", ModuleGrade::GradeE, 6, 40, 0.4, 4.8, 88900)));
    grid.put(6, 'D', adopt(std::make_unique<Sensors>(Key{}, "6D", ModuleGrade::GradeD, 6, 16, 0.45, 5.4, 222365)));
    grid.put(6, 'C', adopt(std::make_unique<Sensors>(Key{}, "6C", ModuleGrade::GradeC, 6, 40, 0.5, 6, 556780)));
    grid.put(6, 'B', adopt(std::make_unique<Sensors>(Key{}, "6B", ModuleGrade::GradeB, 6, 64, 0.83, 6.6, 1390276)));
    grid.put(6, 'A', adopt(std::make_unique<Sensors>(Key{}, "6A", ModuleGrade::GradeA, 6, 40, 1.5, 7.2, 3456090)));
    grid.put(7, 'E', adopt(std::make_unique<Sensors>(Key{}, "7E", ModuleGrade::GradeE, 7, 80, 0.47, 4.96, 249890)));
    grid.put(7, 'D', adopt(std::make_unique<Sensors>(Key{}, "7D", ModuleGrade::GradeD, 7, 32, 0.53, 5.58, 622450)));
    grid.put(7, 'C', adopt(std::make_unique<Sensors>(Key{}, "7C", ModuleGrade::GradeC, 7, 80, 0.59, 6.2, 1557190)));
    grid.put(7, 'B', adopt(std::make_unique<Sensors>(Key{}, "7B", ModuleGrade::GradeB, 7, 128, 0.97, 6.82, 3892780)));
    grid.put(7, 'A', adopt(std::make_unique<Sensors>(Key{}, "7A", ModuleGrade::GradeA, 7, 80, 1.77, 7.44, 9731499)));
    grid.put(8, 'E', adopt(std::make_unique<Sensors>(Key{}, "8E", ModuleGrade::GradeE, 8, 160, 0.55, 5.12, 697333)));
    grid.put(8, 'D', adopt(std::make_unique<Sensors>(Key{}, "8D", ModuleGrade::GradeD, 8, 64, 0.62, 5.76, 1742360)));
    grid.put(8, 'C', adopt(std::make_unique<Sensors>(Key{}, "8C", ModuleGrade::GradeC, 8, 160, 0.68, 6.4, 4359711)));
    grid.put(8, 'B', adopt(std::make_unique<Sensors>(Key{}, "8B", ModuleGrade::GradeB, 8, 256, 1.14, 7.04, 10899674)));
    grid.put(8, 'A', adopt(std::make_unique<Sensors>(Key{}, "8A", ModuleGrade::GradeA, 8, 160, 2.07, 7.68, 27249800)));
    // Size 9 does not follow the factor steps of the smaller sizes. Its D factor of 7.04 equals
    // that of 8B, so both reach 316.8, less than the 345.6 of 8A; a larger size does not by itself
    // mean a longer range.
    grid.put(9, 'E', adopt(std::make_unique<Sensors>(Key{}, "9E", ModuleGrade::GradeE, 9, 320, 0.73, 5.8, 1808940)));
    grid.put(9, 'D', adopt(std::make_unique<Sensors>(Key{}, "9D", ModuleGrade::GradeD, 9, 128, 1.02, 7.04, 5674390)));
}

// Empties the grid that the named references look into, so after this call they no longer lead to
// the entries until CreateEntries runs again.
void Sensors::ClearEntries() {
    grid.clear();
}
