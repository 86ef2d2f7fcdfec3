#pragma once
// The game pad: watches the game-input service, binds one device at a time,
// listens to every control of it, applies the player's dead zone, maps each
// control to its bound function and announces the change on the bus with one
// reused GamePadButtonState (a GamePadButtonState* as the event data).
//
// Events on the bus (all bubbling):
//   GAMEPAD_ADDED    a device was plugged in and bound (no data)
//   GAMEPAD_REMOVED  the bound device was unplugged (no data)
//   GAMEPAD_BUTTON   raw mode only: any control changed (btn_raw set)
//   GAMEPAD_EVENT    a control with a binding changed (btn set)
#include <memory>
#include <string>

#include "system/GamePadButtonState.h"

class GamePadButtons;
class SettingsData2;
class SettingsData3;

namespace engine {
class Event;
class GameInput;
class GameInputDevice;
} // namespace engine

class GamePad {
public:
    static constexpr const char* GAMEPAD_ADDED = "GAMEPAD_ADDED";
    static constexpr const char* GAMEPAD_REMOVED = "GAMEPAD_REMOVED";
    static constexpr const char* GAMEPAD_BUTTON = "GAMEPAD_BUTTON";
    static constexpr const char* GAMEPAD_EVENT = "GAMEPAD_EVENT";
    static constexpr const char* NO_DEVICE_NAME = "- - -";

    // True while a device is bound.
    static bool Active;
    // Name of the device bound when it was plugged in; "- - -" otherwise.
    static std::string ActiveName;
    // Raw mode: the set-up screen turns it on while it waits for a control to bind.
    static bool SendRawButtons;

    // The pad reads the player's settings (the game root's save_settings): the
    // dead zone and bindings of the game-pad record, on every change, and the
    // stick-steering switch of the display record, which a pad turns on.
    // Without settings: dead zone 0.07, no bindings.
    // Rebuilds the look-up of the stored bindings (after they changed).
    static void UseSettings();

    // Statics back to their start values (tests).
    static void reset();

    // Starts the game-input service and binds the first real pad present.
    GamePad();
    ~GamePad();
    GamePad(const GamePad&) = delete;
    GamePad& operator=(const GamePad&) = delete;

    // Polls the game-input service; the frame loop calls it once a frame.
    void Update();

    void addedDevice(engine::Event& event);
    void removedDevice(engine::Event& event);
    void onControlStateChange(engine::Event& event);
    // Listens to every control of the current device.
    void BindDevice();
    // A pad means the player steers with the stick: turns stick steering on.
    void CheckGamePadVendor(const std::string& name);
    // Lets go of the current device after it was unplugged.
    void Destroy();

    std::unique_ptr<engine::GameInput> input;
    engine::GameInputDevice* device = nullptr;
    GamePadButtonState stateTemp;
    const GamePadButtons* ButtonTemp = nullptr;

private:
    // Stops listening to the controls of the bound device, if any.
    void unbindControls();
    engine::GameInputDevice* bound_ = nullptr;
};
