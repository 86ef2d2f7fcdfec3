#pragma once
// A game controller or joystick known to the game-input service: name, id,
// its controls, and whether (and how often) it reports control changes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"

namespace engine {

class GameInputControl;

class GameInputDevice : public EventDispatcher {
public:
    // Opens the device at an SDL device index; valid() is false when it cannot.
    explicit GameInputDevice(int deviceIndex);
    ~GameInputDevice() override;

    bool valid() const;
    const std::string& name() const { return name_; }
    // Unique for this connection of the device.
    const std::string& id() const { return id_; }
    int32_t instanceId() const { return instanceId_; }

    // A device reports control changes only while enabled.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    // Milliseconds between two samples of the controls (0: every update).
    int32_t sampleInterval() const { return sampleInterval_; }
    void setSampleInterval(int32_t ms) { sampleInterval_ = ms < 0 ? 0 : ms; }

    int numControls() const { return static_cast<int>(controls_.size()); }
    // nullptr outside 0 .. numControls() - 1.
    GameInputControl* getControlAt(int index) const;

    // Reads the controls when the sample interval has passed (the service calls it).
    void poll(int32_t nowMs);

private:
    struct Source;
    double read(const Source& s) const;

    std::string name_;
    std::string id_;
    int32_t instanceId_ = -1;
    bool enabled_ = true;
    int32_t sampleInterval_ = 0;
    int32_t lastSample_ = 0;
    bool sampled_ = false;
    void* joystick_ = nullptr;    // SDL_Joystick*
    void* controller_ = nullptr;  // SDL_GameController*, when SDL knows a mapping
    std::vector<std::unique_ptr<GameInputControl>> controls_;
    std::vector<Source> sources_;
};

} // namespace engine
