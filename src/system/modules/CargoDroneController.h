/*
 * Declares a module type whose instances are made through CreateEntries and then reached through
 * the grid or its named cells. Both table methods are private, so filling and emptying are left to
 * the class and its friend.
 */
#pragma once
// Cargo drone controller: launches drones that fetch floating cargo boxes.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"
#include "system/modules/ModuleGrid.h"

class CargoDroneController final : public BaseModule {
    // The constructor must be public for std::make_unique to reach it, so this private type guards
    // it instead. The explicit constructor also stops a bare {} from being passed as the key.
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

    // Every entry by size and grade; the names below are views of its cells.
    static ModuleGrid<CargoDroneController> grid;
    static const CargoDroneController* const& FirstE;
    static const CargoDroneController* const& FirstD;
    static const CargoDroneController* const& ThirdE;
    static const CargoDroneController* const& ThirdD;
    static const CargoDroneController* const& FiveE;
    static const CargoDroneController* const& FiveD;
    static const CargoDroneController* const& SevenE;
    static const CargoDroneController* const& SevenD;

private:
    static void CreateEntries();
    static void ClearEntries();
};
