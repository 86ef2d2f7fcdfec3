#pragma once
// HUD actions of the pop-out menus (ship, external devices, bottom) and of the
// screens they lead to: settings, quick save, help, achievements, system
// objects, cargo, modules, pilot log, ship information, fleet and field repair.
#include <string>

class inGameUI;

class HudMenuActions {
public:
    static bool Handle(inGameUI& ui, const std::string& name);

    static void ShowExternal(inGameUI& ui);
    static void ShowShipMenu(inGameUI& ui);
    static void BottomMenu(inGameUI& ui);
    static void RepairShip(inGameUI& ui);
};
