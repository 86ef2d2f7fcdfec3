/*
 * Declares the hangar entries, one static pointer for each combination of size and fighter type,
 * with creation and clearing left to ModuleCatalogue as a friend.
 */
#pragma once
// Fighter hangar: carries fighters of the ship type named by fighterType.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

class FighterHangar final : public BaseModule {
    struct Key {
        // Explicit so that {} cannot stand in for Key outside this class and its friend.
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    FighterHangar(Key,
                  const std::string& code,
                  const ModuleGrade& grade_,
                  double power_,
                  double mass_,
                  double mClass_,
                  double fullAmmo_,
                  const std::string& fighterType_,
                  int32_t cost_);

    // Must match the ending of a "ShipType" language key, for example "ShipTypeRogue", or the
    // parameters carry no fighter name.
    std::string fighterType;

    ModuleParams GetParams() const override;

    // Names ending in D are the grade D versions; those without it are grade E, except size 8,
    // which is grade C.
    static const FighterHangar* FighterHangarFive;
    static const FighterHangar* FighterHangarFiveD;
    static const FighterHangar* FighterHangarSix;
    static const FighterHangar* FighterHangarSixD;
    static const FighterHangar* FighterHangarSeven;
    static const FighterHangar* FighterHangarSevenD;
    static const FighterHangar* FighterHangarEight;

private:
    static void CreateEntries();
    static void ClearEntries();
};
