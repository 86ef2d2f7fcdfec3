/*
 * Declares the turret entry, which ModuleCatalogue can create and clear as a friend, while other
 * code reads it through TurretE.
 */
#pragma once
// Missile-defence turret: each charge launches one interceptor at an incoming missile or torpedo.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

class DefenceTurret final : public BaseModule {
    struct Key {
        // Being explicit, it stops outside callers from passing {} for the private Key, so the
        // constructor can be public for make_unique and still be closed to them.
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    DefenceTurret(Key,
                  const std::string& code,
                  const ModuleGrade& grade_,
                  double power_,
                  double mass_,
                  double mClass_,
                  double fullAmmo_,
                  int32_t cost_);

    ModuleParams GetParams() const override;

    static const DefenceTurret* TurretE;

private:
    static void CreateEntries();
    static void ClearEntries();
};
