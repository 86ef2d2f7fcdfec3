#pragma once
// What the game pad's buttons do on the game's root: pad buttons become the
// button channel's actions on the bus. While a modal pop-up (an alert) is
// open, the cross walks its buttons instead (left and up: back; right and
// down: on) and fire presses the focused one; the stick steers as the
// on-screen stick does.
#include <functional>

class GamePadButtonState;
class PlayerControls;

class GamePadActions {
public:
    // Where the stick stands (each axis -1 to 1), kept by the root between reports.
    struct Stick {
        double x = 0, y = 0;
    };
    // One pad report: `controls` the player's (the stick writes them),
    // `menuClick` the click of a button pressed.
    static void hear(const GamePadButtonState* state, Stick& stick, PlayerControls* controls,
                     const std::function<void()>& menuClick);
};
