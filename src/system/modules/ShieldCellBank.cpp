/*
 * Builds the shield cell bank entries, in sizes 1, 3, 5 and 6 and grades D and A only, and binds a
 * name to the grid cell of each. CreateEntries fills the cells and ClearEntries empties them, so
 * the names are useful only in between. Unlike sensors, the integrity comes straight from the row
 * and is not computed.
 */
#include "system/modules/ShieldCellBank.h"

#include <memory>

#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

ModuleGrid<ShieldCellBank> ShieldCellBank::grid;
// Bound to the cell, not to its present content, so the name follows whatever CreateEntries or
// ClearEntries does to the grid.
constinit const ShieldCellBank* const& ShieldCellBank::FirstD = grid.cell(1, 'D');
constinit const ShieldCellBank* const& ShieldCellBank::FirstA = grid.cell(1, 'A');
constinit const ShieldCellBank* const& ShieldCellBank::ThirdD = grid.cell(3, 'D');
constinit const ShieldCellBank* const& ShieldCellBank::ThirdA = grid.cell(3, 'A');
constinit const ShieldCellBank* const& ShieldCellBank::FiveD = grid.cell(5, 'D');
constinit const ShieldCellBank* const& ShieldCellBank::FiveA = grid.cell(5, 'A');
constinit const ShieldCellBank* const& ShieldCellBank::SixD = grid.cell(6, 'D');
constinit const ShieldCellBank* const& ShieldCellBank::SixA = grid.cell(6, 'A');

ShieldCellBank::ShieldCellBank(Key,
                               const std::string& code,
                               const ModuleGrade& grade_,
                               int32_t mClass_,
                               double mass_,
                               int32_t integrity_,
                               double power_,
                               int32_t fullAmmo_,
                               double duration_,
                               int32_t shieldPerSec_,
                               double heatEfficiency_,
                               int32_t cost_)
    : BaseModule(code, ModuleSubType::ShieldCellBank, ModuleType::Military, grade_) {
    mClass = mClass_;
    mass = mass_;
    integrity = integrity_;
    power = power_;
    fullAmmo = fullAmmo_;
    duration = duration_;
    // The whole number from the row is widened to the double member, which is exact for an
    // int32_t.
    shieldPerSec = shieldPerSec_;
    heatEfficiency = heatEfficiency_;
    cost(cost_);
    // Not a constructor parameter, so every bank gets the same zero.
    ammoCost = 0;
    singleton = true;
}

ModuleParams ShieldCellBank::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    // The key differs from the member name: duration is published as timeSec, so renaming one does
    // not change the other.
    p.add("timeSec", duration);
    p.add("shieldPerSec", shieldPerSec);
    return p;
}

void ShieldCellBank::CreateEntries() {
    // Read as size 1, mass 0.5, integrity 24, power 0.55, ammo 1, duration 1, 16 shield per
    // second, heat 170, cost 1300.
    grid.put(1, 'D', adopt(std::make_unique<ShieldCellBank>(Key{}, "1D", ModuleGrade::GradeD, 1, 0.5, 24, 0.55, 1, 1, 16, 170, 1300)));
    grid.put(1, 'A', adopt(std::make_unique<ShieldCellBank>(Key{}, "1A", ModuleGrade::GradeA, 1, 1.3, 48, 0.95, 3, 1, 24, 170, 8020)));
    grid.put(3, 'D', adopt(std::make_unique<ShieldCellBank>(Key{}, "3D", ModuleGrade::GradeD, 3, 2, 38, 0.82, 2, 2, 23, 340, 10150)));
    grid.put(3, 'A', adopt(std::make_unique<ShieldCellBank>(Key{}, "3A", ModuleGrade::GradeA, 3, 5, 77, 1.43, 3, 2, 41, 340, 148090)));
    grid.put(5, 'D', adopt(std::make_unique<ShieldCellBank>(Key{}, "5D", ModuleGrade::GradeD, 5, 8, 58, 1.2, 2, 5, 28, 540, 78000)));
    grid.put(5, 'A', adopt(std::make_unique<ShieldCellBank>(Key{}, "5A", ModuleGrade::GradeA, 5, 20, 115, 2.1, 3, 5, 48, 540, 1290750)));
    grid.put(6, 'D', adopt(std::make_unique<ShieldCellBank>(Key{}, "6D", ModuleGrade::GradeD, 6, 16, 68, 1.42, 4, 8, 26, 640, 212900)));
    // Duration and heat depend on size alone, while ammo and rate also vary by grade. Here 8
    // seconds at 46 per second restore 368, against 8 * 26 = 208 for 6D.
    grid.put(6, 'A', adopt(std::make_unique<ShieldCellBank>(Key{}, "6A", ModuleGrade::GradeA, 6, 40, 136, 2.48, 5, 8, 46, 640, 3250990)));
}

void ShieldCellBank::ClearEntries() {
    grid.clear();
}
