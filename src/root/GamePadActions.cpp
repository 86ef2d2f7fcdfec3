/*
 * Turns one game-pad report into either a pop-up focus move, a button-channel event on the bus or
 * a stick position. A modal pop-up on a stage gets the first claim; what it leaves goes through
 * the table of buttons, then to the weapon-group button and the two stick axes. The code holds no
 * state of its own: the stick's position lives in the caller's record between reports.
 */
#include "root/GamePadActions.h"

#include <string>

#include "engine/display/DisplayObject.h"
#include "engine/display/Stage.h"
#include "engine/events/Bus.h"
#include "engine/ui/FocusManager.h"
#include "engine/ui/PopUpManager.h"
#include "system/Events.h"
#include "system/GamePadButtonState.h"
#include "system/GamePadButtons.h"
#include "system/StickControl.h"
#include "universe/ShipsControls.h"

namespace {

// The pad on a modal pop-up: true when the button was the pop-up's.
bool padWalksPopUp(const GamePadButtons* b, bool pressed) {
    engine::DisplayObject* popUp = engine::PopUpManager::topModalPopUp();
    engine::Stage* stage = popUp ? popUp->stage() : nullptr;
    // With no modal pop-up, or one that is not on a stage, the button is left to its usual action.
    if (!stage) return false;
    int step = 0;
    if (b == &GamePadButtons::DPAD_POWER_WEP || b == &GamePadButtons::DPAD_POWER_ENG) step = -1;
    else if (b == &GamePadButtons::DPAD_POWER_SYS || b == &GamePadButtons::DPAD_WEAPON_GROUP) step = 1;
    else if (b != &GamePadButtons::BTN_FIRE) return false;
    // The release is claimed as well, so letting go neither moves the focus again nor reaches the
    // actions below.
    if (!pressed) return true;
    // A zero step can only mean fire here, as other buttons have already returned false and keep
    // working under the pop-up.
    if (step != 0) engine::FocusManager::moveFocus(*stage, step);
    else engine::FocusManager::activateFocus();
    return true;
}

}  // namespace

void GamePadActions::hear(const GamePadButtonState* state, Stick& stick, PlayerControls* controls,
                          const std::function<void()>& menuClick) {
    if (!state || !state->btn) return;
    // Buttons are told apart by address, so the report must point at the shared GamePadButtons
    // objects; a copy would match nothing.
    const GamePadButtons* b = state->btn;
    const bool pressed = state->state();
    if (padWalksPopUp(b, pressed)) return;
    auto click = [&menuClick] { if (menuClick) menuClick(); };
    auto send = [](const char* type, const char* action) {
        // The action must not be null, because a string is built from it; fire and brake get their
        // names before the call.
        engine::Bus::get().dispatchEventWith(type, true, std::string(action));
    };
    struct Single {
        const GamePadButtons* btn;
        const char* action;
    };
    // Single-shot buttons: on press, the click and then the end of a touch.
    const Single singles[] = {
        {&GamePadButtons::BTN_BOOST, "BUTTON_ACTION_BOOST"},
        {&GamePadButtons::BTN_FIRE, nullptr},
        {&GamePadButtons::BTN_BRAKE, nullptr},
        {&GamePadButtons::BTN_FN, "BUTTON_ACTION_FN1"},
        {&GamePadButtons::BTN_FN2, "BUTTON_ACTION_FN2"},
        {&GamePadButtons::BTN_SHIELDCELL, "BUTTON_ACTION_SHIELD_CELL"},
        {&GamePadButtons::BTN_CHAFFLAUNCHER, "BUTTON_ACTION_CHAFF_LAUNCHER"},
        {&GamePadButtons::DPAD_POWER_WEP, "BUTTON_ACTION_POWER_WEP"},
        {&GamePadButtons::DPAD_POWER_SYS, "BUTTON_ACTION_POWER_SYS"},
        {&GamePadButtons::DPAD_POWER_ENG, "BUTTON_ACTION_POWER_ENG"},
    };
    for (const auto& s : singles) {
        if (b != s.btn) continue;
        if (s.action) {
            if (pressed) {
                click();
                send(Events::BUTTON_END_TOUCH, s.action);
            }
        } else {
            // Fire and brake are held like their on-screen buttons.
            const char* action = b == &GamePadButtons::BTN_FIRE ? "BUTTON_ACTION_FIRE" : "BUTTON_ACTION_BRAKE";
            if (pressed) {
                send(Events::BUTTON_START_TOUCH, action);
                click();
            } else {
                send(Events::BUTTON_END_TOUCH, action);
            }
        }
        return;
    }
    if (b == &GamePadButtons::DPAD_WEAPON_GROUP) {
        if (pressed) {
            send(Events::BUTTON_END_TOUCH, "BUTTON_ACTION_ATTACK");
        } else {
            click();
            send(Events::BUTTON_START_TOUCH, "BUTTON_ACTION_ATTACK");
        }
    } else if (b == &GamePadButtons::STICK1_X) {
        // A report carries one axis, so the other comes from the record: x 0.5, then y -0.2,
        // injects (0.5, -0.2).
        stick.x = state->value;
        StickControl::InjectPos(ShipsControls::stickLinks(controls), stick.x, stick.y);
    } else if (b == &GamePadButtons::STICK1_Y) {
        stick.y = state->value;
        StickControl::InjectPos(ShipsControls::stickLinks(controls), stick.x, stick.y);
    }
}
