#pragma once
// The surface HUD: six round touch buttons (take off, right, left, engines,
// drill, motor mode) that speak on the bus, the message panel, the fuel and
// hull bars and the scanner strip; laid out from the screen metrics when it is
// made and again for each new screen size.
#include <cstdint>
#include <memory>

#include "engine/display/DisplayObjectContainer.h"

class CanvasButton;
class LandingArt;
class MessagePanel;
class PlanetSurfaceScanner;
class ProgressBarColored;

class PlanetUI : public engine::Sprite {
public:
    // The safe-area insets and screen size of the layout.
    struct Metrics {
        double width = 0, height = 0;
        double top = 4, bottom = 2, left = 2, right = 2;
    };
    // The bars and the scanner take their pictures from `art`.
    PlanetUI(const Metrics& metrics, const LandingArt& art);
    // Every widget to its place (and the bars to their width) on a screen of these metrics.
    void Layout(const Metrics& metrics);
    void Destroy();

    int32_t buttonSize = 25;
    double btnScale = 0.5;
    double btn_margin = 15;

    std::shared_ptr<MessagePanel> messages;
    std::shared_ptr<PlanetSurfaceScanner> Scanner;
    std::shared_ptr<ProgressBarColored> progressHull;
    std::shared_ptr<ProgressBarColored> progressFuel;

    // Button centres, for tests and scripted touches.
    CanvasButton* button(int index) const;

private:
    std::shared_ptr<CanvasButton> TakeOffBTN, RightBTN, LeftBTN, EnginesBTN, ManingBTN, MotorModeBTN;
};
