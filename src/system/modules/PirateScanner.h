#pragma once
// Pirate scanner: lets the player scan other ships for pirates.
// The range arrives in star-system units and is kept in world units.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

class PirateScanner final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    PirateScanner(Key,
                  const std::string& code,
                  const ModuleGrade& grade_,
                  double mClass_,
                  double mass_,
                  double power_,
                  double range_,
                  int32_t cost_);

    double distance = NaN;

    ModuleParams GetParams() const override;

    static const PirateScanner* FirstE;
    static const PirateScanner* FirstD;
    static const PirateScanner* FirstC;
    static const PirateScanner* FirstB;
    static const PirateScanner* FirstA;

private:
    static void CreateEntries();
    static void ClearEntries();
};
