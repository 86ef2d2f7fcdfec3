#pragma once
// Experimental booster: each fitted module draws two or three bonuses from a seed of its own
// (see DrawBonuses).
#include <cstdint>
#include <string>

#include "system/modules/ExperimentalBonuses.h"
#include "system/modules/BaseModule.h"

class ExperimentalModule2 final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    ExperimentalModule2(Key,
                        const std::string& code,
                        const ModuleGrade& grade_,
                        double power_,
                        double mass_,
                        double mClass_,
                        int32_t cost_);

    // The bonuses of a fitted booster whose seed is `seed`: two or three
    // bonuses drawn from a generator of its own seeded with `seed` (the shared
    // generator is left as it was), so a seed always gives the same.
    static ExperimentalBonuses DrawBonuses(uint32_t seed);

    static const ExperimentalModule2* ModuleE;

private:
    static void CreateEntries();
    static void ClearEntries();
};
