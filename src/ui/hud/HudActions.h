#pragma once
// Attaches the HUD's action groups and world handlers to the in-flight
// interface, which knows none of them: the button actions of the fleet,
// drones, maps, planets, stations and menus in that order, and the world's
// news (positions, systems, selections, scans, target arrows and dialog
// answers) on the bus, owned by the interface so they leave with it.
class inGameUI;

class HudActions {
public:
    static void Attach(inGameUI& ui);
};
