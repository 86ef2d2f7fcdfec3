/*
 * Declares a module with one catalogue entry, so a plain static pointer serves as its name.
 */
#pragma once
// Heat sink launcher: each charge cools the ship for a short time.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

class Heatsink final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    Heatsink(Key,
             const std::string& code,
             const ModuleGrade& grade_,
             double power_,
             double mass_,
             double mClass_,
             double fullAmmo_,
             int32_t cost_);

    ModuleParams GetParams() const override;

    // Can be null, so check it when the entries may not have been created or have been cleared.
    static const Heatsink* HeatsinkE;

private:
    static void CreateEntries();
    static void ClearEntries();
};
