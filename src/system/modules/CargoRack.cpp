/*
 * Defines the cargo racks, one per size from 1 to 8 and all of grade D. CreateEntries builds them
 * into the grid behind the static names, and ClearEntries empties it. A rack is a passive module:
 * the constructor sets its mass and power to zero and marks it as not switchable, which leaves
 * capacity, size and price as the figures that differ between rows.
 */
#include "system/modules/CargoRack.h"

#include <memory>

#include "engine/Convert.h"
#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

ModuleGrid<CargoRack> CargoRack::grid;
constinit const CargoRack* const& CargoRack::FirstD = grid.cell(1, 'D');
constinit const CargoRack* const& CargoRack::SecondD = grid.cell(2, 'D');
constinit const CargoRack* const& CargoRack::ThirdD = grid.cell(3, 'D');
constinit const CargoRack* const& CargoRack::FourD = grid.cell(4, 'D');
constinit const CargoRack* const& CargoRack::FiveD = grid.cell(5, 'D');
constinit const CargoRack* const& CargoRack::SixD = grid.cell(6, 'D');
constinit const CargoRack* const& CargoRack::SevenD = grid.cell(7, 'D');
constinit const CargoRack* const& CargoRack::EightD = grid.cell(8, 'D');

CargoRack::CargoRack(Key,
                     const std::string& code,
                     const ModuleGrade& grade_,
                     double capacity_,
                     int32_t mClass_,
                     int32_t cost_)
    : BaseModule(code, ModuleSubType::CargoRack, ModuleType::Optional, grade_) {
    // Capacity comes in as a double and is kept as an integer; the rows pass whole numbers.
    capacity = engine::toInt32(capacity_);
    mClass = mClass_;
    // Set here because the constructor takes no mass or power argument, so a row cannot give a
    // rack either one.
    mass = 0;
    power = 0;
    switchable = false;
    cost(cost_);
}

ModuleParams CargoRack::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("capacity", capacity);
    return p;
}

void CargoRack::CreateEntries() {
    // Capacity doubles with each size, so it equals two to the power of the size: 2 for size 1, 32
    // for size 5, 256 for size 8. Price grows faster, at roughly three times per step.
    grid.put(1, 'D', adopt(std::make_unique<CargoRack>(Key{}, "1D", ModuleGrade::GradeD, 2, 1, 1000)));
    grid.put(2, 'D', adopt(std::make_unique<CargoRack>(Key{}, "2D", ModuleGrade::GradeD, 4, 2, 3140)));
    grid.put(3, 'D', adopt(std::make_unique<CargoRack>(Key{}, "3D", ModuleGrade::GradeD, 8, 3, 10835)));
    grid.put(4, 'D', adopt(std::make_unique<CargoRack>(Key{}, "4D", ModuleGrade::GradeD, 16, 4, 34280)));
    grid.put(5, 'D', adopt(std::make_unique<CargoRack>(Key{}, "5D", ModuleGrade::GradeD, 32, 5, 111670)));
    grid.put(6, 'D', adopt(std::make_unique<CargoRack>(Key{}, "6D", ModuleGrade::GradeD, 64, 6, 361783)));
    grid.put(7, 'D', adopt(std::make_unique<CargoRack>(Key{}, "7D", ModuleGrade::GradeD, 128, 7, 1120380)));
    grid.put(8, 'D', adopt(std::make_unique<CargoRack>(Key{}, "8D", ModuleGrade::GradeD, 256, 8, 3820900)));
}

void CargoRack::ClearEntries() {
    grid.clear();
}
