/*
 * Defines the fixed set of pad functions, the table that lists them and the lookups by name. All
 * records and the table are constinit, so they are ready before any dynamic initialisation runs.
 * Records cannot be copied, so a function can be identified by its address.
 */
#include "system/GamePadButtons.h"

#include "base/lang.h"

constinit const GamePadButtons GamePadButtons::STICK1_X{"STICK1_X", true, "icon_stick_leftRight"};
constinit const GamePadButtons GamePadButtons::STICK1_Y{"STICK1_Y", true, "icon_stick_upDown"};
constinit const GamePadButtons GamePadButtons::STICK2_X{"STICK2_X", true, "icon_stick_leftRight"};
constinit const GamePadButtons GamePadButtons::STICK2_Y{"STICK2_Y", true, "icon_stick_upDown"};
// From here on the constant names the action and the string names the button. Stored bindings hold
// the string, so changing "BTN_A" would make existing bindings unknown, while renaming the
// constant would not.
constinit const GamePadButtons GamePadButtons::BTN_BOOST{"BTN_A", false, "icon_boost"};
constinit const GamePadButtons GamePadButtons::BTN_FIRE{"BTN_B", false, "icon_attack"};
constinit const GamePadButtons GamePadButtons::BTN_BRAKE{"BTN_X", false, "icon_brake"};
constinit const GamePadButtons GamePadButtons::BTN_FN{"BTN_Y", false, "icon_function"};
constinit const GamePadButtons GamePadButtons::BTN_FN2{"BTN_Select", false, "icon_function"};
constinit const GamePadButtons GamePadButtons::BTN_Start{"BTN_Start", false, ""};
constinit const GamePadButtons GamePadButtons::BTN_SHIELDCELL{"BTN_L", false, "icon_shieldcellbank"};
constinit const GamePadButtons GamePadButtons::BTN_CHAFFLAUNCHER{"BTN_R", false, "icon_chaffLauncher2"};
constinit const GamePadButtons GamePadButtons::BTN_L2{"BTN_L2", false, ""};
constinit const GamePadButtons GamePadButtons::BTN_R2{"BTN_R2", false, ""};
constinit const GamePadButtons GamePadButtons::BTN_L3{"BTN_L3", false, ""};
constinit const GamePadButtons GamePadButtons::BTN_R3{"BTN_R3", false, ""};
constinit const GamePadButtons GamePadButtons::DPAD_POWER_WEP{"DPAD_LEFT", false, "icon_power_weapon"};
constinit const GamePadButtons GamePadButtons::DPAD_POWER_SYS{"DPAD_RIGHT", false, "cpu_icon"};
constinit const GamePadButtons GamePadButtons::DPAD_POWER_ENG{"DPAD_UP", false, "icon_power_engines"};
constinit const GamePadButtons GamePadButtons::DPAD_WEAPON_GROUP{"DPAD_DOWN", false, "icon_cannons"};

// A new record must be added here as well, and the array size raised with it: a size larger than
// the list leaves null pointers that GetByName would dereference.
constinit const std::array<const GamePadButtons*, 20> GamePadButtons::Enum = {
    &STICK1_X,  &STICK1_Y,       &STICK2_X,          &STICK2_Y,       &BTN_BOOST,      &BTN_FIRE,
    &BTN_BRAKE, &BTN_FN,         &BTN_FN2,           &BTN_Start,      &BTN_SHIELDCELL, &BTN_CHAFFLAUNCHER,
    &BTN_L2,    &BTN_R2,         &BTN_L3,            &BTN_R3,         &DPAD_POWER_WEP, &DPAD_POWER_SYS,
    &DPAD_POWER_ENG, &DPAD_WEAPON_GROUP};

// Compares text exactly, including case: "BTN_B" finds BTN_FIRE, but "BTN_FIRE" finds nothing.
const GamePadButtons* GamePadButtons::GetByName(const std::string& name) {
    for (const GamePadButtons* b : Enum)
        if (name == b->_typeName) return b;
    return nullptr;
}

std::string GamePadButtons::FunctionName() const {
    return lang::textOr(std::string("GamePad_") + _typeName, std::string());
}
