#pragma once
// Cargo drone controller: launches drones that fetch floating cargo boxes.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

class CargoDroneController final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    CargoDroneController(Key,
                         const std::string& code,
                         const ModuleGrade& grade_,
                         double power_,
                         double mass_,
                         double mClass_,
                         double fullAmmo_,
                         double bulletSpeed_,
                         int32_t cost_);

    ModuleParams GetParams() const override;

    static const CargoDroneController* FirstE;
    static const CargoDroneController* FirstD;
    static const CargoDroneController* ThirdE;
    static const CargoDroneController* ThirdD;
    static const CargoDroneController* FiveE;
    static const CargoDroneController* FiveD;
    static const CargoDroneController* SevenE;
    static const CargoDroneController* SevenD;

private:
    static void CreateEntries();
    static void ClearEntries();
};
