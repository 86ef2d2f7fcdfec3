#pragma once
// HUD actions of the planet menu: the body's information sheet, a scan of the
// body and landing on it. All work on the body selected last (planetSelected).
#include <cstdint>
#include <string>

class inGameUI;

class HudPlanetActions {
public:
    static bool Handle(inGameUI& ui, const std::string& name);

    static void PlanetInfo(inGameUI& ui);
    static void PlanetScan(inGameUI& ui);
    static void PlanetLanding(inGameUI& ui);

    // Whether the selected body counts as scanned: its save record, or a
    // system nearer to Sol than the discovery distance.
    static bool SelectedCountsAsScanned(inGameUI& ui);
    // The four body types one can land on.
    static bool CanLandOn(const class PlanetType* type);
};
