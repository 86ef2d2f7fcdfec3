/*
 * Declares a hangar module type with two shared entries, which ModuleCatalogue, as a friend, may
 * create and clear.
 */
#pragma once
// Planetary vehicle hangar: carries the surface rover and keeps its damage between landings.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

class VehicleHangar final : public BaseModule {
    // Keeps the public constructor, needed by std::make_unique, out of reach of code that cannot
    // name this tag.
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    VehicleHangar(Key,
                  const std::string& code,
                  const ModuleGrade& grade_,
                  double power_,
                  double mass_,
                  double mClass_,
                  double fullAmmo_,
                  int32_t cost_);

    ModuleParams GetParams() const override;

    static const VehicleHangar* VehicleHangarTwo;
    static const VehicleHangar* VehicleHangarTwoLight;

private:
    static void CreateEntries();
    static void ClearEntries();
};
