/*
 * Declares the hook module, whose entries are built by private static methods open to
 * ModuleCatalogue as a friend.
 */
#pragma once
// Grappling hook.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

class HookWeapon final : public BaseModule {
    // Lets std::make_unique use the public constructor while keeping outside code from calling it,
    // since Key is private.
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    HookWeapon(Key,
               const std::string& code,
               const ModuleGrade& grade_,
               double damage_,
               double speed_,
               double temperatureIncr_,
               double powerDraw_,
               double power_,
               double mass_,
               int32_t mClass_,
               int32_t cost_);

    // Both fields start as NaN so that a missed assignment shows up in any result computed from
    // them.
    double temperatureIncr = NaN;
    double powerDraw = NaN;

    ModuleParams GetParams() const override;

    static const HookWeapon* FirstD;
    static const HookWeapon* SecondD;
    static const HookWeapon* ThirdD;
    static const HookWeapon* FourD;

private:
    static void CreateEntries();
    static void ClearEntries();
};
