#pragma once
// The game-input service: the connected game controllers and joysticks, with
// "deviceAdded" and "deviceRemoved" events (data: GameInputDevice*, alive for
// the dispatch). Polls SDL in update(), which the frame loop calls once per frame.
#include <memory>
#include <vector>

#include "engine/events/EventDispatcher.h"

namespace engine {

class GameInputDevice;

class GameInput : public EventDispatcher {
public:
    static constexpr const char* DEVICE_ADDED = "deviceAdded";
    static constexpr const char* DEVICE_REMOVED = "deviceRemoved";

    // True when SDL's joystick and game-controller subsystems can start.
    static bool isSupported();

    // Takes the devices present now, without events.
    GameInput();
    ~GameInput() override;

    int numDevices() const { return static_cast<int>(devices_.size()); }
    // nullptr outside 0 .. numDevices() - 1.
    GameInputDevice* getDeviceAt(int index) const;

    // Detects added and removed devices, then samples the enabled devices.
    void update();

private:
    void scan(bool announce);
    bool started_ = false;
    std::vector<std::shared_ptr<GameInputDevice>> devices_;
};

} // namespace engine
