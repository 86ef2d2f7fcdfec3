#pragma once
// HUD actions of the planet menu: the body's information sheet, a scan of the
// body and landing on it. All work on the body selected last (planetSelected).
#include <cstdint>
#include <functional>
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
    // Starts the planet-surface mode on body `index`; false when the body does
    // not allow landing. Unset: every landing is refused.
    static std::function<bool(int32_t index)> createPlanetUniverse;
    // Makes ready ahead what a landing will show (the planet menu of a body one
    // can land on is open), so that the landing itself is quick. Unset: nothing.
    static std::function<void()> prepareLanding;
    // The four body types one can land on.
    static bool CanLandOn(const class PlanetType* type);
};
