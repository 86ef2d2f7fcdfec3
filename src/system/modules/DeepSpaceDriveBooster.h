#pragma once
// Drive booster: while it runs it adds a fixed distance to the jump range.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"
#include "system/modules/ModuleGrid.h"

class DeepSpaceDriveBooster final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    DeepSpaceDriveBooster(Key,
                          const std::string& code,
                          const ModuleGrade& grade_,
                          double mass_,
                          double power_,
                          int32_t mClass_,
                          double jumpRange_,
                          int32_t cost_,
                          bool isDebug_);

    double jumpRange = 0;

    ModuleParams GetParams() const override;

    // Every entry by size and grade; the names below are views of its cells.
    static ModuleGrid<DeepSpaceDriveBooster> grid;
    static const DeepSpaceDriveBooster* const& ThirdC;
    static const DeepSpaceDriveBooster* const& FourC;
    static const DeepSpaceDriveBooster* const& FiveC;

private:
    static void CreateEntries(bool isDebug);
    static void ClearEntries();
};
