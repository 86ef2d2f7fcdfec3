#pragma once
// Repair unit: a stock of repair material that restores damaged modules in flight.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"
#include "system/modules/ModuleGrid.h"

class RepairModule final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    RepairModule(Key,
                 const std::string& code,
                 const ModuleGrade& grade_,
                 double mClass_,
                 double power_,
                 double repairMaterials_,
                 double repairPerOneMaterial_,
                 int32_t cost_,
                 int32_t integrity_);

    int32_t repairMaterials = 0;
    double repairPerOneMaterial = NaN;

    ModuleParams GetParams() const override;

    // Every entry by size and grade; the names below are views of its cells.
    static ModuleGrid<RepairModule> grid;
    static const RepairModule* const& FirstD;
    static const RepairModule* const& FirstA;
    static const RepairModule* const& ThirdD;
    static const RepairModule* const& ThirdA;
    static const RepairModule* const& FiveD;
    static const RepairModule* const& FiveA;
    static const RepairModule* const& SixD;
    static const RepairModule* const& SixA;

private:
    static void CreateEntries();
    static void ClearEntries();
};
