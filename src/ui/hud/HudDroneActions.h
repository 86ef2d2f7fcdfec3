#pragma once
// HUD actions of the spectrum analyser (open/close the spectrum panel) and the
// cargo-drone controller (automatic collecting on/off).
#include <string>

class inGameUI;

class HudDroneActions {
public:
    static bool Handle(inGameUI& ui, const std::string& name);

    static void ToggleSpectrum(inGameUI& ui);
    static void DroneCollectors(inGameUI& ui);
};
