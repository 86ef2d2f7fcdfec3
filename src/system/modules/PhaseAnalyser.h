#pragma once
// Phase analyser: gives the ship a phase-analysis range.
// The range arrives in star-system units and is kept in world units.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

class PhaseAnalyser final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    PhaseAnalyser(Key,
                  const std::string& code,
                  const ModuleGrade& grade_,
                  double mClass_,
                  double mass_,
                  double power_,
                  double range_,
                  int32_t cost_);

    double distance = NaN;

    ModuleParams GetParams() const override;

    static const PhaseAnalyser* FirstE;

private:
    static void CreateEntries();
    static void ClearEntries();
};
