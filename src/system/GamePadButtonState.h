#pragma once
// The report the game pad sends with each of its events. One record is reused
// for every event: hearers read it while handling the event and keep nothing.
#include <string>

class GamePadButtons;

namespace engine {
class GameInputControl;
}

class GamePadButtonState {
public:
    // The function of the bound control that changed; nullptr until one has.
    const GamePadButtons* btn = nullptr;
    // The platform identifier of the control (set in raw mode only).
    std::string btn_raw;
    // The control's value after the dead zone, and its range as the device reports it.
    double value = 0;
    double min = 0;
    double max = 0;

    // Pressed, or deflected past the dead zone.
    bool state() const { return value != 0; }

    // Takes the control's value (0 inside the dead zone) and range.
    void SetState(const engine::GameInputControl& control, bool deadZone);
};
