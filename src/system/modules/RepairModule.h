#pragma once
// Repair unit: a stock of repair material that restores damaged modules in flight.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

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

    static const RepairModule* FirstD;
    static const RepairModule* FirstA;
    static const RepairModule* ThirdD;
    static const RepairModule* ThirdA;
    static const RepairModule* FiveD;
    static const RepairModule* FiveA;
    static const RepairModule* SixD;
    static const RepairModule* SixA;

private:
    static void CreateEntries();
    static void ClearEntries();
};
