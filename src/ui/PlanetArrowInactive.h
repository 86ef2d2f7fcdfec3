#pragma once
// The HUD's screen-border arrow. The sprite stands at the screen centre; Set
// moves the arrow head, along the given angle (radians, 0 = right, y down), to
// where that ray leaves the screen less a margin, turns it to point outwards and
// puts its two text lines just inside it, whole on the screen however long.
#include <cstdint>
#include <string>

#include "engine/display/DisplayObjectContainer.h"

namespace engine {
class DisplayObject;
class TextField;
}

class PlanetArrowInactive : public engine::Sprite {
public:
    static constexpr double kMargin = 22;   // gap between the head and the screen edge

    explicit PlanetArrowInactive(uint32_t color);
    ~PlanetArrowInactive() override;

    // When set, SetPos places the text label instead of Set.
    bool manualPos = false;
    engine::TextField* text = nullptr;
    engine::TextField* text2 = nullptr;

    void Set(double angle, const std::string& line1, const std::string& line2, int32_t shift);
    void SetText(const std::string& line1, const std::string& line2);
    void SetPos(double x, double y);

    // The head's place relative to the sprite (the screen centre) for an angle,
    // on a screen of the given size; shift moves it further in.
    static void HeadPosition(double angle, double screenW, double screenH, int32_t shift, double& x, double& y);

    double headX() const { return headX_; }
    double headY() const { return headY_; }
    double headAngle() const { return angle_; }

private:
    void placeTexts();

    uint32_t color_;
    double headX_ = 0;
    double headY_ = 0;
    double angle_ = 0;
    engine::DisplayObject* head_ = nullptr;
};
