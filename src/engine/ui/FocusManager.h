#pragma once
// Keyboard focus among the controls of a stage. While it is switched on for
// a stage, Tab moves the focus to the next control that takes focus and
// Shift+Tab to the previous one; once a control has the focus, the arrow
// keys move it too (right and down: next; left and up: previous) and Enter
// or Space presses the focused control. The order is the display order; with
// a modal pop-up open only the top one's controls take the focus. The
// focused control draws its focus indicator skin. A key a text field is
// typing into is left to the field. While the game says it flies on the
// arrows and Space (`setGameKeys`), those keys walk and press only a modal
// pop-up's controls; outside one, Tab and Enter still work the focus.
#include <cstdint>
#include <functional>

namespace engine {

class FeathersControl;
class Stage;

class FocusManager {
public:
    static void setEnabledForStage(Stage& stage, bool enabled);
    static bool isEnabledForStage(const Stage& stage);

    // The control with the focus, or nullptr.
    static FeathersControl* focus();
    // Gives the focus to a control (nullptr: to none); the previous one stops showing it.
    static void setFocus(FeathersControl* control);
    // Moves the focus by `step` places in the order (wrapping); from no focus,
    // forward starts at the first control and backward at the last.
    static void moveFocus(Stage& stage, int step);
    // Presses the focused control; false when there is none or it takes no press.
    static bool activateFocus();
    // True while the game's own controls use the arrows and Space (flight).
    static void setGameKeys(std::function<bool()> taken);
    // True when a key should go to the focus rather than to the game: a modal
    // pop-up is open on the stage and the key is one the focus walks or presses,
    // or the key is Escape (or back) and the alert on top has a cancel button.
    static bool takesKey(const Stage& stage, uint32_t keyCode);
    // Off for every stage, no focus (tests).
    static void reset();
};

} // namespace engine
