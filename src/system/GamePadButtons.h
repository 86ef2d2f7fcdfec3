#pragma once
// The functions a game-pad control can be bound to. The set is closed: the
// twenty rows below are the only ones, kept in Enum in creation order. Code
// refers to a function by its constant; stored bindings and display-name keys
// use its type name.
#include <array>
#include <string>

class GamePadButtons {
public:
    static const GamePadButtons STICK1_X;
    static const GamePadButtons STICK1_Y;
    static const GamePadButtons STICK2_X;
    static const GamePadButtons STICK2_Y;
    static const GamePadButtons BTN_BOOST;
    static const GamePadButtons BTN_FIRE;
    static const GamePadButtons BTN_BRAKE;
    static const GamePadButtons BTN_FN;
    static const GamePadButtons BTN_FN2;
    static const GamePadButtons BTN_Start;
    static const GamePadButtons BTN_SHIELDCELL;
    static const GamePadButtons BTN_CHAFFLAUNCHER;
    static const GamePadButtons BTN_L2;
    static const GamePadButtons BTN_R2;
    static const GamePadButtons BTN_L3;
    static const GamePadButtons BTN_R3;
    static const GamePadButtons DPAD_POWER_WEP;
    static const GamePadButtons DPAD_POWER_SYS;
    static const GamePadButtons DPAD_POWER_ENG;
    static const GamePadButtons DPAD_WEAPON_GROUP;
    static const std::array<const GamePadButtons*, 20> Enum;

    // The first function whose type name equals `name`, or nullptr.
    static const GamePadButtons* GetByName(const std::string& name);

    // Display name: lang text "GamePad_" + type name; empty when the dictionary has none.
    std::string FunctionName() const;

    const char* const _typeName;
    const bool _analog;            // an axis: its value gets the dead zone
    const char* const _textureName;  // icon in the vector atlas; "" for none

    GamePadButtons(const GamePadButtons&) = delete;
    GamePadButtons& operator=(const GamePadButtons&) = delete;

private:
    // The set is closed: no further function can be made.
    constexpr GamePadButtons(const char* typeName, bool analog, const char* textureName)
        : _typeName(typeName), _analog(analog), _textureName(textureName) {}
};
