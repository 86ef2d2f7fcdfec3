/*
 * Builds the three catalogue entries of the jump range booster and files them in a grid by size
 * and grade. CreateEntries makes each object, hands it to adopt and puts the result in a cell. The
 * names ThirdC to FiveC are references to those cells, so they follow whatever CreateEntries or
 * ClearEntries does to the grid.
 */
#include "system/modules/DeepSpaceDriveBooster.h"

#include <memory>

#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

ModuleGrid<DeepSpaceDriveBooster> DeepSpaceDriveBooster::grid;
constinit const DeepSpaceDriveBooster* const& DeepSpaceDriveBooster::ThirdC = grid.cell(3, 'C');
constinit const DeepSpaceDriveBooster* const& DeepSpaceDriveBooster::FourC = grid.cell(4, 'C');
constinit const DeepSpaceDriveBooster* const& DeepSpaceDriveBooster::FiveC = grid.cell(5, 'C');

DeepSpaceDriveBooster::DeepSpaceDriveBooster(Key,
                                             const std::string& code,
                                             const ModuleGrade& grade_,
                                             double mass_,
                                             double power_,
                                             int32_t mClass_,
                                             double jumpRange_,
                                             int32_t cost_,
                                             bool isDebug_)
    : BaseModule(code, ModuleSubType::DeepSpaceDriveBooster, ModuleType::Optional, grade_) {
    mass = mass_;
    power = power_;
    mClass = mClass_;
    cost(cost_);
    // The debug bonus is fixed when the entry is built: 3C gets 7.75, or 507.75 in debug, so a
    // changed flag shows only after CreateEntries runs again.
    jumpRange = isDebug_ ? jumpRange_ + 500 : jumpRange_;
    // Dividing by 10.0 keeps the fraction; integer division would give 0 for sizes 3 to 5. For 3C
    // the result is (0.3 + 1.27) * 80 = 125.6.
    integrity = (mClass_ / 10.0 + power_) * 80;
    singleton = true;
}

ModuleParams DeepSpaceDriveBooster::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    p.add("jumpRange", jumpRange);
    return p;
}

void DeepSpaceDriveBooster::CreateEntries(bool isDebug) {
    grid.put(3, 'C', adopt(std::make_unique<DeepSpaceDriveBooster>(Key{}, "3C", ModuleGrade::GradeC, 1.3, 1.27, 3, 7.75, 1800560, isDebug)));
    grid.put(4, 'C', adopt(std::make_unique<DeepSpaceDriveBooster>(Key{}, "4C", ModuleGrade::GradeC, 1.3, 1.65, 4, 9.25, 3240890, isDebug)));
    grid.put(5, 'C', adopt(std::make_unique<DeepSpaceDriveBooster>(Key{}, "5C", ModuleGrade::GradeC, 1.3, 2.14, 5, 10.5, 7850730, isDebug)));
}

void DeepSpaceDriveBooster::ClearEntries() {
    grid.clear();
}
