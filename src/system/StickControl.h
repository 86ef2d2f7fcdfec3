#pragma once
// The floating stick of the in-flight HUD. A touch on the left engine area
// starts it under the finger (SetStart), the knob follows the finger within a
// radius (Update), and lifting the finger puts it back (End). The deflection is
// written to the player's controls record handed in as `controls` (the ships
// manager's), which flight code reads every frame; the game pad's first stick
// writes the same fields through InjectPos.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/display/DisplayObjectContainer.h"

namespace engine {
class Image;
class TextureAtlas;
} // namespace engine

class PlayerControls;

class StickControl : public engine::Sprite {
public:
    // Where the deflection goes (its stick fields): the ships manager's record,
    // handed in when the game is composed. Unset, the stick moves but steers nothing.
    static PlayerControls* controls;

    // The atlas the knob ("stick...") and base ("stick_bg...") images come from:
    // the game root's vector atlas, set once it is built.
    static std::shared_ptr<engine::TextureAtlas> atlas;
    // The ships manager's warp departure: whether it is under way, and its
    // emergency stop. Set by the ships manager; unset means no warp to stop.
    static std::function<bool()> isWarpOut;
    static std::function<void(bool)> stopWarp;

    // Statics back to their start values, the stick and fire fields of the
    // record included (tests). The record handed in stays.
    static void reset();

    StickControl();

    // Starts a gesture at (x, y) in the parent's coordinates.
    void SetStart(double x, double y, double radius, int32_t touchID);
    // The driving touch moved to (x, y), in the parent's coordinates.
    void Update(double x, double y);
    // The driving touch ended.
    void End();
    // Publishes a two-axis value (the game pad's first stick, after the dead
    // zone) without moving the visible stick. Not clamped.
    static void InjectPos(double x, double y);
    // Disposes the images and takes the control off its parent (which may
    // destroy it: nothing may touch it afterwards).
    void Destroy();

    int32_t touchID = 0;
    double x_start = 0;
    double y_start = 0;
    double radius = 0;
    engine::Image* img_stick = nullptr;
    engine::Image* img_startPoint = nullptr;
    bool active = false;
    double initialX = 0;
    double initialY = 0;

private:
    static void stopWarpWhenDeflected();
};
