/*
 * Builds the seven C-grade fuel tanks and publishes them through a static grid and fixed names.
 * CreateEntries constructs each tank, passes its ownership to adopt and puts the resulting pointer
 * in the grid, where the names see it. ClearEntries empties the grid again, so the names are
 * useful only between those two calls.
 */
#include "system/modules/FuelTank.h"

#include <memory>

#include "engine/Convert.h"
#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

ModuleGrid<FuelTank> FuelTank::grid;
// The reference is bound to the cell itself at constant initialization, before CreateEntries puts
// a tank there.
constinit const FuelTank* const& FuelTank::FirstC = grid.cell(1, 'C');
constinit const FuelTank* const& FuelTank::SecondC = grid.cell(2, 'C');
constinit const FuelTank* const& FuelTank::ThirdC = grid.cell(3, 'C');
constinit const FuelTank* const& FuelTank::FourC = grid.cell(4, 'C');
constinit const FuelTank* const& FuelTank::FiveC = grid.cell(5, 'C');
constinit const FuelTank* const& FuelTank::SixC = grid.cell(6, 'C');
constinit const FuelTank* const& FuelTank::SevenC = grid.cell(7, 'C');

FuelTank::FuelTank(Key,
                   const std::string& code,
                   const ModuleGrade& grade_,
                   double mClass_,
                   double tank_,
                   int32_t cost_)
    : BaseModule(code, ModuleSubType::FuelTank, ModuleType::MainModule, grade_) {
    // Size arrives as a double and is stored as an integer.
    mClass = engine::toInt32(mClass_);
    tank = tank_;
    cost(cost_);
    // A tank draws no power and cannot be switched off.
    power = 0;
    switchable = false;
    singleton = true;
}

ModuleParams FuelTank::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("tank", tank);
    return p;
}

void FuelTank::CreateEntries() {
    // Capacity is 2 to the power of the size: size 1 holds 2, size 7 holds 128.
    grid.put(1, 'C', adopt(std::make_unique<FuelTank>(Key{}, "1C", ModuleGrade::GradeC, 1, 2, 1000)));
    grid.put(2, 'C', adopt(std::make_unique<FuelTank>(Key{}, "2C", ModuleGrade::GradeC, 2, 4, 3800)));
    grid.put(3, 'C', adopt(std::make_unique<FuelTank>(Key{}, "3C", ModuleGrade::GradeC, 3, 8, 7090)));
    grid.put(4, 'C', adopt(std::make_unique<FuelTank>(Key{}, "4C", ModuleGrade::GradeC, 4, 16, 25090)));
    grid.put(5, 'C', adopt(std::make_unique<FuelTank>(Key{}, "5C", ModuleGrade::GradeC, 5, 32, 98970)));
    grid.put(6, 'C', adopt(std::make_unique<FuelTank>(Key{}, "6C", ModuleGrade::GradeC, 6, 64, 345000)));
    grid.put(7, 'C', adopt(std::make_unique<FuelTank>(Key{}, "7C", ModuleGrade::GradeC, 7, 128, 1780930)));
}

void FuelTank::ClearEntries() {
    grid.clear();
}
