/*
 * Builds the repair unit catalogue: D and A grades in sizes 1, 3, 5 and 6. Size raises the stock
 * of material, while grade sets how much one unit of material repairs. The constructor converts
 * the stock to an integer and uses it as the full ammo level too, and GetParams reports stock and
 * repair rate. The named references view grid cells that CreateEntries fills.
 */
#include "system/modules/RepairModule.h"

#include <memory>

#include "engine/Convert.h"
#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

ModuleGrid<RepairModule> RepairModule::grid;
constinit const RepairModule* const& RepairModule::FirstD = grid.cell(1, 'D');
constinit const RepairModule* const& RepairModule::FirstA = grid.cell(1, 'A');
constinit const RepairModule* const& RepairModule::ThirdD = grid.cell(3, 'D');
constinit const RepairModule* const& RepairModule::ThirdA = grid.cell(3, 'A');
constinit const RepairModule* const& RepairModule::FiveD = grid.cell(5, 'D');
constinit const RepairModule* const& RepairModule::FiveA = grid.cell(5, 'A');
constinit const RepairModule* const& RepairModule::SixD = grid.cell(6, 'D');
constinit const RepairModule* const& RepairModule::SixA = grid.cell(6, 'A');

RepairModule::RepairModule(Key,
                           const std::string& code,
                           const ModuleGrade& grade_,
                           double mClass_,
                           double power_,
                           double repairMaterials_,
                           double repairPerOneMaterial_,
                           int32_t cost_,
                           int32_t integrity_)
    : BaseModule(code, ModuleSubType::RepairModule, ModuleType::Optional, grade_) {
    // Class and stock arrive as double but are held as integers, hence the explicit conversions
    // here and below.
    mClass = engine::toInt32(mClass_);
    power = power_;
    repairMaterials = engine::toInt32(repairMaterials_);
    // Copied from the converted field, so the full level and the stock are exactly equal; setting
    // it earlier would copy the default 0.
    fullAmmo = repairMaterials;
    repairPerOneMaterial = repairPerOneMaterial_;
    cost(cost_);
    // Given by the table and not derived from another figure, so a new row must supply it.
    integrity = integrity_;
    switchable = true;
    singleton = true;
    ammoCost = 1;
}

ModuleParams RepairModule::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("repairMaterials", repairMaterials);
    p.add("repairPerOneMaterial", repairPerOneMaterial);
    return p;
}

// The rate is 0.016 for each D and 0.028 for each A. Multiplied by the stock, a full 1D yields 900
// * 0.016 = 14.4 and a full 1A yields 1100 * 0.028 = 30.8.
void RepairModule::CreateEntries() {
    grid.put(1, 'D', adopt(std::make_unique<RepairModule>(Key{}, "1D", ModuleGrade::GradeD, 1, 0.72, 900, 0.016, 30000, 24)));
    grid.put(1, 'A', adopt(std::make_unique<RepairModule>(Key{}, "1A", ModuleGrade::GradeA, 1, 1.26, 1100, 0.028, 810000, 46)));
    grid.put(3, 'D', adopt(std::make_unique<RepairModule>(Key{}, "3D", ModuleGrade::GradeD, 3, 1.08, 3200, 0.016, 95000, 38)));
    grid.put(3, 'A', adopt(std::make_unique<RepairModule>(Key{}, "3A", ModuleGrade::GradeA, 3, 1.89, 4000, 0.028, 2570990, 74)));
    grid.put(5, 'D', adopt(std::make_unique<RepairModule>(Key{}, "5D", ModuleGrade::GradeD, 5, 1.56, 5500, 0.016, 310890, 58)));
    grid.put(5, 'A', adopt(std::make_unique<RepairModule>(Key{}, "5A", ModuleGrade::GradeA, 5, 2.73, 6700, 0.028, 7950780, 110)));
    grid.put(6, 'D', adopt(std::make_unique<RepairModule>(Key{}, "6D", ModuleGrade::GradeD, 6, 2.45, 8100, 0.016, 720450, 96)));
    grid.put(6, 'A', adopt(std::make_unique<RepairModule>(Key{}, "6A", ModuleGrade::GradeA, 6, 3.53, 9200, 0.028, 16780934, 180)));
}

void RepairModule::ClearEntries() {
    grid.clear();
}
