#pragma once
// The game-pad part of the player's settings: the dead zone and the bindings.
// A binding is stored as text, a function's type name, "=", and the platform's
// control id ("BTN_B=BUTTON_a"); gamePad_buttons is the look-up the pad uses,
// rebuilt from the text list by ProcessBinds.
//
// The stored game-pad record (SettingsData3) carries the same fields; the pad
// reads that one.
#include <string>
#include <unordered_map>
#include <vector>

class GamePadButtons;

class GamePadSettings {
public:
    double gamePadDeathZone = 0.07;
    std::vector<std::string> gamePad_Bind;
    std::unordered_map<std::string, const GamePadButtons*> gamePad_buttons;

    // Rebuilds gamePad_buttons from gamePad_Bind. Entries that are empty, have
    // no "=", or name no known function are dropped from the list. When two
    // entries name the same control, the later one wins.
    void ProcessBinds();
    // Stores `name`=`value`, replacing the entry of that function or appending
    // one, and rebuilds the look-up.
    void SetBindValueByButtonName(const std::string& name, const std::string& value);
    // The control id bound to the function `name`; "" when there is none.
    std::string GetBindValueByButtonName(const std::string& name) const;
};
