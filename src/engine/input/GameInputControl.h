#pragma once
// One control of a game-input device (an axis or a button): its identifier,
// current value and range. Sends "change" (target: the control) when its value
// changes while its device is enabled.
#include <string>

#include "engine/events/EventDispatcher.h"

namespace engine {

class GameInputDevice;

class GameInputControl : public EventDispatcher {
public:
    GameInputControl(GameInputDevice* device, std::string id, double minValue, double maxValue)
        : device_(device), id_(std::move(id)), minValue_(minValue), maxValue_(maxValue) {}

    GameInputDevice* device() const { return device_; }
    // Stable for the same kind of pad across reconnections ("AXIS_leftx", "BUTTON_a", "AXIS_0").
    const std::string& id() const { return id_; }
    double value() const { return value_; }
    double minValue() const { return minValue_; }
    double maxValue() const { return maxValue_; }

    // Takes a new sample; sends "change" when it differs from the last one.
    void sample(double v);
    // Takes a sample silently (the first reading of a device).
    void prime(double v) { value_ = v; }

private:
    GameInputDevice* device_;
    std::string id_;
    double minValue_;
    double maxValue_;
    double value_ = 0;
};

} // namespace engine
