#pragma once
// Hull armour variant: adds a share of the hull type's hull points and mass and resists damage kinds.
// Its price is a share of the player's current hull type (see BaseModule::cost).
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

class Hull final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    Hull(Key,
         const std::string& code,
         double massMultiplier_,
         double hull_,
         double thermalResist_,
         double KineticResist_,
         double ExplosionResist_,
         double cost_);

    double hull = NaN;
    double thermalResist = NaN;
    double KineticResist = NaN;
    double ExplosionResist = NaN;
    double thermalResistKoef = NaN;
    double KineticResistKoef = NaN;
    double ExplosionResistKoef = NaN;
    double massMultiplier = NaN;

    ModuleParams GetParams() const override;

    static const Hull* Light;
    static const Hull* Reinforced;
    static const Hull* Mirrored;
    static const Hull* Military;

private:
    static void CreateEntries();
    static void ClearEntries();
};
