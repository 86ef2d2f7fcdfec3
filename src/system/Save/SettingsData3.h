#pragma once
// The game-pad settings record: the dead zone, twelve reserved numbers and the
// bindings, each "<button type name>=<control id>"; gamePad_buttons is the
// look-up from a control id to its button, rebuilt by ProcessBinds.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/io/IExternalizable.h"

class GamePadButtons;

class SettingsData3 : public engine::IExternalizable {
public:
    double gamePadDeathZone = 0.07;
    double f2 = 0, f3 = 0, f4 = 0, f5 = 0, f6 = 0, f7 = 0, f8 = 0, f9 = 0, f10 = 0, f11 = 0, f12 = 0, f13 = 0;
    std::vector<std::string> gamePad_Bind;
    std::unordered_map<std::string, const GamePadButtons*> gamePad_buttons;   // not stored

    std::string GetBindValueByButtonName(const std::string& name) const;
    void SetBindValueByButtonName(const std::string& name, const std::string& value);
    void ProcessBinds();

    void writeExternal(engine::AmfWriter& out) override;
    void readExternal(engine::AmfReader& in) override;
};
