/*
 * Defines the hull reinforcement packages, sizes 1 to 5 in grades E and D. CreateEntries builds
 * each package, hands it to adopt and stores the pointer in the shared grid, which the fixed names
 * read. The packages are fully described by their mass, hull points and price; the constructor
 * sets power to zero and makes them impossible to switch off.
 */
#include "system/modules/HullReinforcement.h"

#include <memory>

#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

ModuleGrid<HullReinforcement> HullReinforcement::grid;
// Bound to the grid cell and not to an entry, so the name need not be reassigned when
// CreateEntries or ClearEntries changes the grid.
constinit const HullReinforcement* const& HullReinforcement::FirstE = grid.cell(1, 'E');
constinit const HullReinforcement* const& HullReinforcement::FirstD = grid.cell(1, 'D');
constinit const HullReinforcement* const& HullReinforcement::SecondE = grid.cell(2, 'E');
constinit const HullReinforcement* const& HullReinforcement::SecondD = grid.cell(2, 'D');
constinit const HullReinforcement* const& HullReinforcement::ThirdE = grid.cell(3, 'E');
constinit const HullReinforcement* const& HullReinforcement::ThirdD = grid.cell(3, 'D');
constinit const HullReinforcement* const& HullReinforcement::FourE = grid.cell(4, 'E');
constinit const HullReinforcement* const& HullReinforcement::FourD = grid.cell(4, 'D');
constinit const HullReinforcement* const& HullReinforcement::FiveE = grid.cell(5, 'E');
constinit const HullReinforcement* const& HullReinforcement::FiveD = grid.cell(5, 'D');

HullReinforcement::HullReinforcement(Key,
                                     const std::string& code,
                                     const ModuleGrade& grade_,
                                     int32_t mClass_,
                                     double mass_,
                                     int32_t hull_,
                                     int32_t cost_)
    : BaseModule(code, ModuleSubType::HullReinforcement, ModuleType::Military, grade_) {
    // Unlike the weapon constructors, this one takes size first, then mass and points.
    mClass = mClass_;
    mass = mass_;
    hull = hull_;
    cost(cost_);
    power = 0;
    switchable = false;
}

ModuleParams HullReinforcement::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    // Published as "hullPoints", an absolute count, whereas the Hull module's "hull" key holds a
    // percentage.
    p.add("hullPoints", hull);
    return p;
}

void HullReinforcement::CreateEntries() {
    grid.put(1, 'E', adopt(std::make_unique<HullReinforcement>(Key{}, "1E", ModuleGrade::GradeE, 1, 2, 80, 5000)));
    // At equal size, grade D weighs half as much as E and gives more points for a higher price:
    // here mass 1 against 2 and 110 points against 80.
    grid.put(1, 'D', adopt(std::make_unique<HullReinforcement>(Key{}, "1D", ModuleGrade::GradeD, 1, 1, 110, 15000)));
    grid.put(2, 'E', adopt(std::make_unique<HullReinforcement>(Key{}, "2E", ModuleGrade::GradeE, 2, 4, 150, 12000)));
    grid.put(2, 'D', adopt(std::make_unique<HullReinforcement>(Key{}, "2D", ModuleGrade::GradeD, 2, 2, 190, 36000)));
    grid.put(3, 'E', adopt(std::make_unique<HullReinforcement>(Key{}, "3E", ModuleGrade::GradeE, 3, 8, 230, 28000)));
    grid.put(3, 'D', adopt(std::make_unique<HullReinforcement>(Key{}, "3D", ModuleGrade::GradeD, 3, 4, 260, 84000)));
    grid.put(4, 'E', adopt(std::make_unique<HullReinforcement>(Key{}, "4E", ModuleGrade::GradeE, 4, 16, 300, 65000)));
    grid.put(4, 'D', adopt(std::make_unique<HullReinforcement>(Key{}, "4D", ModuleGrade::GradeD, 4, 8, 330, 195000)));
    grid.put(5, 'E', adopt(std::make_unique<HullReinforcement>(Key{}, "5E", ModuleGrade::GradeE, 5, 32, 360, 150900)));
    grid.put(5, 'D', adopt(std::make_unique<HullReinforcement>(Key{}, "5D", ModuleGrade::GradeD, 5, 16, 390, 430290)));
}

void HullReinforcement::ClearEntries() {
    // Pointers copied out of the grid earlier are not reset by this.
    grid.clear();
}
