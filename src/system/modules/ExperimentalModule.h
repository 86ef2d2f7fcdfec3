/*
 * Declares an entry with no fields beyond the base module's, created under ModuleCatalogue's
 * control.
 */
#pragma once
// Experimental module: acts through its base parameters only.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

class ExperimentalModule final : public BaseModule {
    struct Key {
        // The explicit constructor keeps {} from converting to Key, so code that cannot name Key
        // cannot call the public constructor.
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    ExperimentalModule(Key,
                       const std::string& code,
                       const ModuleGrade& grade_,
                       double power_,
                       double mass_,
                       double mClass_,
                       int32_t cost_);

    static const ExperimentalModule* ModuleE;

private:
    static void CreateEntries();
    static void ClearEntries();
};
