#pragma once
// HUD actions of the external combat devices: the fighter hangar (launch or
// recall), missile defence (on/off) and the chaff launcher. Each closes the
// external-device menu whatever the outcome.
#include <string>

class inGameUI;

class HudFleetActions {
public:
    // Runs the action of this group named `name`; false when it is not one of them.
    static bool Handle(inGameUI& ui, const std::string& name);

    static void Fighters(inGameUI& ui);
    static void MissileDefence(inGameUI& ui);
    static void Chaff(inGameUI& ui);
};
