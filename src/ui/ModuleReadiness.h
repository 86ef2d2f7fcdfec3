#pragma once
// The readiness check of every HUD action that works a fitted device: find the
// first fitted module of the device's category and test, in this order, that it
// is fitted, powered, intact enough, has charges and is not already working
// (and any extra test of the action). The first failure is told to the player
// as one red 2-second line of the message log of the action's kind: the text of
// the failure's key followed directly by the category's display name (the extra
// test's text stands alone).
#include <cstdint>
#include <functional>
#include <string>

#include "ui/EndTouchValues.h"

class ModuleSubType;
class Ship;

class ModuleReadiness {
public:
    enum class Verdict { Ready, NoModule, NoPower, DamagedModule, NoAmmo, AlreadyActivated, ExtraFailed };

    struct Row {
        const ModuleSubType* category = nullptr;
        double threshold = 0.7;                            // integrity below this fails (exactly it passes)
        std::function<bool(Ship&)> noAmmo;                 // the charge test: true = no charges
        std::function<bool(Ship&)> already;                // the already-working test
        std::function<void(Ship&, int32_t slot)> extraSteps;  // run after the integrity is read
        std::function<bool(Ship&)> extraFails;             // the action's own last test: true = fails
        std::string extraKey;                              // text key of that failure (no category name)
        std::string kind;                                  // message kind of every failure
    };

    // Runs the tests and fills the working values (moduleExist, hasPower,
    // moduleDamage, hasAmmo, already, module, shieldsIsBroken). No message.
    static Verdict Evaluate(EndTouchValues& work, Ship& ship, const Row& row);
    // The text key of a failing verdict ("" for Ready and for the extra test).
    static const char* Key(Verdict v);
    // The player's text of a failing verdict.
    static std::string Text(Verdict v, const Row& row);
    // (Evaluate with the red message on a failure: inGameUI::ModuleReady.)
    // The display name of a module category: the text under "ModuleSubType" + its type name.
    static std::string CategoryName(const ModuleSubType* category);
};
