/*
 * Declares a module type with one shared entry, which only the class itself and its friend can
 * create or clear.
 */
#pragma once
// Chaff launcher: each charge releases chaff flares around the ship for timeSec seconds.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

class ChaffLauncher final : public BaseModule {
    // Being private, this type keeps outside code from calling the public constructor that
    // std::make_unique needs.
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    ChaffLauncher(Key,
                  const std::string& code,
                  const ModuleGrade& grade_,
                  double power_,
                  double mass_,
                  double mClass_,
                  double fullAmmo_,
                  double timeSec_,
                  int32_t cost_);

    double timeSec = NaN;

    ModuleParams GetParams() const override;

    static const ChaffLauncher* ChaffE;

private:
    static void CreateEntries();
    static void ClearEntries();
};
