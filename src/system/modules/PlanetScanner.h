#pragma once
// Planet scanner: how close, in star-system units, the ship must come to a body to map it.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

class PlanetScanner final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    PlanetScanner(Key,
                  const std::string& code,
                  const ModuleGrade& grade_,
                  double power_,
                  double mass_,
                  double mClass_,
                  double scanDist_,
                  int32_t cost_);

    double scanDist = NaN;

    ModuleParams GetParams() const override;

    static const PlanetScanner* D;
    static const PlanetScanner* C;
    static const PlanetScanner* B;
    static const PlanetScanner* A;

private:
    static void CreateEntries();
    static void ClearEntries();
};
