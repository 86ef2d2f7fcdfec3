/*
 * Defines the cargo drone controllers, which exist in the odd sizes 1, 3, 5 and 7, each in grades
 * E and D. CreateEntries builds them into the grid that the static names look into, and
 * ClearEntries empties that grid again. The class adds no data fields of its own: drone count and
 * drone speed live in the inherited ammunition and bullet speed fields, and GetParams gives them
 * their drone names.
 */
#include "system/modules/CargoDroneController.h"

#include <memory>

#include "engine/Convert.h"
#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

ModuleGrid<CargoDroneController> CargoDroneController::grid;
constinit const CargoDroneController* const& CargoDroneController::FirstE = grid.cell(1, 'E');
constinit const CargoDroneController* const& CargoDroneController::FirstD = grid.cell(1, 'D');
constinit const CargoDroneController* const& CargoDroneController::ThirdE = grid.cell(3, 'E');
constinit const CargoDroneController* const& CargoDroneController::ThirdD = grid.cell(3, 'D');
constinit const CargoDroneController* const& CargoDroneController::FiveE = grid.cell(5, 'E');
constinit const CargoDroneController* const& CargoDroneController::FiveD = grid.cell(5, 'D');
constinit const CargoDroneController* const& CargoDroneController::SevenE = grid.cell(7, 'E');
constinit const CargoDroneController* const& CargoDroneController::SevenD = grid.cell(7, 'D');

// The five figures after the grade are all doubles, so two swapped arguments still compile. The
// order is power, mass, size, drone count, speed.
CargoDroneController::CargoDroneController(Key,
                                           const std::string& code,
                                           const ModuleGrade& grade_,
                                           double power_,
                                           double mass_,
                                           double mClass_,
                                           double fullAmmo_,
                                           double bulletSpeed_,
                                           int32_t cost_)
    : BaseModule(code, ModuleSubType::CargoDroneController, ModuleType::Optional, grade_) {
    power = power_;
    mass = mass_;
    // Size and count arrive as doubles and are stored as integers; the table passes whole numbers
    // for both.
    mClass = engine::toInt32(mClass_);
    fullAmmo = engine::toInt32(fullAmmo_);
    bulletSpeed = bulletSpeed_;
    cost(cost_);
    // Integrity follows power draw, not size or mass: 1E works out at 0.14 * 20 = 2.8 and 7D at
    // 0.58 * 20 = 11.6.
    integrity = power * 20;
    ammoCost = 1;
    singleton = true;
}

ModuleParams CargoDroneController::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    // The inherited ammunition figure is the number of drones, so 7E reports 4.
    p.add("dronesCount", fullAmmo);
    p.add("droneSpeed", bulletSpeed);
    return p;
}

void CargoDroneController::CreateEntries() {
    // Drone count goes up by one per size step, from 1 to 4. Within a size, D is faster (20
    // against 15) and a quarter lighter than E, but draws more power and costs about twice as
    // much.
    grid.put(1, 'E', adopt(std::make_unique<CargoDroneController>(Key{}, "1E", ModuleGrade::GradeE, 0.14, 1, 1, 1, 15, 600)));
    grid.put(1, 'D', adopt(std::make_unique<CargoDroneController>(Key{}, "1D", ModuleGrade::GradeD, 0.18, 0.75, 1, 1, 20, 1200)));
    grid.put(3, 'E', adopt(std::make_unique<CargoDroneController>(Key{}, "3E", ModuleGrade::GradeE, 0.2, 2, 3, 2, 15, 5500)));
    grid.put(3, 'D', adopt(std::make_unique<CargoDroneController>(Key{}, "3D", ModuleGrade::GradeD, 0.27, 1.5, 3, 2, 20, 11000)));
    grid.put(5, 'E', adopt(std::make_unique<CargoDroneController>(Key{}, "5E", ModuleGrade::GradeE, 0.3, 8, 5, 3, 15, 45000)));
    grid.put(5, 'D', adopt(std::make_unique<CargoDroneController>(Key{}, "5D", ModuleGrade::GradeD, 0.42, 6, 5, 3, 20, 89000)));
    grid.put(7, 'E', adopt(std::make_unique<CargoDroneController>(Key{}, "7E", ModuleGrade::GradeE, 0.45, 32, 7, 4, 15, 425000)));
    grid.put(7, 'D', adopt(std::make_unique<CargoDroneController>(Key{}, "7D", ModuleGrade::GradeD, 0.58, 24, 7, 4, 20, 789000)));
}

void CargoDroneController::ClearEntries() {
    grid.clear();
}
