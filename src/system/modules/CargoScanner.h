#pragma once
// Cargo scanner: lets the player scan the cargo of other ships.
// The range arrives in star-system units and is kept in world units.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

class CargoScanner final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    CargoScanner(Key,
                 const std::string& code,
                 const ModuleGrade& grade_,
                 double mClass_,
                 double mass_,
                 double power_,
                 double range_,
                 int32_t cost_);

    double distance = NaN;

    ModuleParams GetParams() const override;

    static const CargoScanner* FirstE;
    static const CargoScanner* FirstD;
    static const CargoScanner* FirstC;
    static const CargoScanner* FirstB;
    static const CargoScanner* FirstA;

private:
    static void CreateEntries();
    static void ClearEntries();
};
