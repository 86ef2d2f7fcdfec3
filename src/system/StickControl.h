#pragma once
// The floating stick of the in-flight HUD. A touch on the left engine area
// starts it under the finger (SetStart), the knob follows the finger within a
// radius (Update), and lifting the finger puts it back (End). The deflection is
// written to the player's controls record its maker hands in (the ships
// manager's), which flight code reads every frame; the game pad's first stick
// writes the same fields through InjectPos. The knob ("stick...") and base
// ("stick_bg...") images come from the game's vector atlas.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/display/DisplayObjectContainer.h"
#include "system/PlayerControls.h"

namespace engine {
class Image;
class TextureAtlas;
} // namespace engine

class StickControl : public engine::Sprite {
public:
    // What the stick steers, handed in by its maker.
    struct Links {
        // Where the deflection goes (its stick fields): the ships manager's
        // record. Unset, the stick moves but steers nothing.
        PlayerControls* controls = nullptr;
        // The ships manager's warp departure: whether it is under way, and its
        // emergency stop. Unset means no warp to stop.
        std::function<bool()> isWarpOut;
        std::function<void(bool)> stopWarp;
    };

    StickControl();
    explicit StickControl(Links links);

    Links links;

    // Starts a gesture at (x, y) in the parent's coordinates.
    void SetStart(double x, double y, double radius, int32_t touchID);
    // The driving touch moved to (x, y), in the parent's coordinates.
    void Update(double x, double y);
    // The driving touch ended.
    void End();
    // Publishes a two-axis value (the game pad's first stick, after the dead
    // zone) into the linked record without moving a visible stick. Not clamped.
    static void InjectPos(const Links& links, double x, double y);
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
    // The record the stick writes: the linked one, else its own spare.
    PlayerControls& out();
    static void stopWarpWhenDeflected(const Links& links, const PlayerControls& c);

    PlayerControls spare_;
};
