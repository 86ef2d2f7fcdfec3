/*
 * Opens one SDL device, builds its list of controls and copies SDL's readings into them. The
 * constructor prefers SDL's game-controller mapping and falls back to the raw axes, buttons and
 * hats of the joystick. controls_ and sources_ run in parallel: entry i of sources_ tells read()
 * which SDL call feeds control i. poll() walks both lists, and the control itself decides whether
 * its value changed and an event is due.
 */
#include "engine/input/GameInputDevice.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/input/GameInputControl.h"

namespace engine {

// Where a control's value comes from: index is the SDL number of the axis, button or hat, and
// hatMask is the direction bit, used for Hat alone.
struct GameInputDevice::Source {
    enum Kind { ControllerAxis, ControllerButton, Axis, Button, Hat } kind;
    int index;
    int hatMask = 0;
};

namespace {
SDL_Joystick* js(void* p) { return static_cast<SDL_Joystick*>(p); }
SDL_GameController* gc(void* p) { return static_cast<SDL_GameController*>(p); }

// SDL's range is lopsided: -32768 / 32767.0 falls just below -1, and the clamp brings it back to
// -1. A raw 16384 gives about 0.5.
double axisValue(Sint16 raw) { return std::clamp(raw / 32767.0, -1.0, 1.0); }
} // namespace

GameInputDevice::GameInputDevice(int deviceIndex) {
    if (SDL_IsGameController(deviceIndex)) {
        controller_ = SDL_GameControllerOpen(deviceIndex);
        // This joystick belongs to the controller and must not be closed separately; the
        // destructor closes one or the other.
        if (controller_) joystick_ = SDL_GameControllerGetJoystick(gc(controller_));
    }
    // Also reached when the controller failed to open, in which case the device is read as a plain
    // joystick.
    if (!joystick_) joystick_ = SDL_JoystickOpen(deviceIndex);
    if (!joystick_) {
        Log::errorOnce(std::string("game input: cannot open device: ") + SDL_GetError());
        return;
    }
    instanceId_ = SDL_JoystickInstanceID(js(joystick_));
    const char* n = controller_ ? SDL_GameControllerName(gc(controller_)) : SDL_JoystickName(js(joystick_));
    name_ = n ? n : "";
    char guid[64] = {};
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(js(joystick_)), guid, sizeof guid);
    // Two pads of the same model can share a GUID; the instance id, which SDL assigns anew at each
    // connection, tells them apart.
    id_ = std::string(guid) + "-" + std::to_string(instanceId_);

    // Pushes to both lists together, which keeps their indices equal.
    auto add = [&](std::string id, double lo, double hi, Source s) {
        controls_.push_back(std::make_unique<GameInputControl>(this, std::move(id), lo, hi));
        sources_.push_back(s);
    };
    if (controller_) {
        for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a) {
            auto axis = static_cast<SDL_GameControllerAxis>(a);
            if (!SDL_GameControllerHasAxis(gc(controller_), axis)) continue;
            // Triggers rest at 0 and go up to 1, while sticks move both ways from the centre.
            bool trigger = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
            add(std::string("AXIS_") + SDL_GameControllerGetStringForAxis(axis), trigger ? 0 : -1, 1,
                Source{Source::ControllerAxis, a});
        }
        for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
            auto button = static_cast<SDL_GameControllerButton>(b);
            if (!SDL_GameControllerHasButton(gc(controller_), button)) continue;
            add(std::string("BUTTON_") + SDL_GameControllerGetStringForButton(button), 0, 1,
                Source{Source::ControllerButton, b});
        }
    } else {
        for (int a = 0; a < SDL_JoystickNumAxes(js(joystick_)); ++a)
            add("AXIS_" + std::to_string(a), -1, 1, Source{Source::Axis, a});
        for (int b = 0; b < SDL_JoystickNumButtons(js(joystick_)); ++b)
            add("BUTTON_" + std::to_string(b), 0, 1, Source{Source::Button, b});
        // A hat becomes four on/off controls. A diagonal sets two bits, so up-right reads 1 for
        // both UP and RIGHT.
        static const std::pair<const char*, int> dirs[] = {
            {"UP", SDL_HAT_UP}, {"RIGHT", SDL_HAT_RIGHT}, {"DOWN", SDL_HAT_DOWN}, {"LEFT", SDL_HAT_LEFT}};
        for (int h = 0; h < SDL_JoystickNumHats(js(joystick_)); ++h)
            for (auto& [dir, mask] : dirs)
                add("HAT_" + std::to_string(h) + "_" + dir, 0, 1, Source{Source::Hat, h, mask});
    }
    // Takes the first readings without events, so a button already held at connection is not
    // reported as a change.
    for (size_t i = 0; i < controls_.size(); ++i) controls_[i]->prime(read(sources_[i]));
}

GameInputDevice::~GameInputDevice() {
    if (controller_) SDL_GameControllerClose(gc(controller_));
    else if (joystick_) SDL_JoystickClose(js(joystick_));
}

bool GameInputDevice::valid() const { return joystick_ != nullptr; }

GameInputControl* GameInputDevice::getControlAt(int index) const {
    if (index < 0 || index >= numControls()) return nullptr;
    return controls_[static_cast<size_t>(index)].get();
}

double GameInputDevice::read(const Source& s) const {
    switch (s.kind) {
    case Source::ControllerAxis:
        return axisValue(SDL_GameControllerGetAxis(gc(controller_), static_cast<SDL_GameControllerAxis>(s.index)));
    case Source::ControllerButton:
        return SDL_GameControllerGetButton(gc(controller_), static_cast<SDL_GameControllerButton>(s.index)) ? 1 : 0;
    case Source::Axis:
        return axisValue(SDL_JoystickGetAxis(js(joystick_), s.index));
    case Source::Button:
        return SDL_JoystickGetButton(js(joystick_), s.index) ? 1 : 0;
    case Source::Hat:
        return (SDL_JoystickGetHat(js(joystick_), s.index) & s.hatMask) ? 1 : 0;
    }
    return 0;
}

// While the device is disabled its controls keep their last sample, so the first poll that samples
// after enabling reports the differences that built up.
void GameInputDevice::poll(int32_t nowMs) {
    if (!joystick_ || !enabled_) return;
    // The first poll skips the wait because sampled_ is still false. The subtraction is widened to
    // 64 bits so it cannot overflow. With an interval of 50 and the last sample at 1000, a poll at
    // 1049 returns and one at 1050 samples.
    if (sampled_ && sampleInterval_ > 0 && static_cast<int64_t>(nowMs) - lastSample_ < sampleInterval_) return;
    sampled_ = true;
    lastSample_ = nowMs;
    // By index: a listener may not change the list, but it may look at it.
    for (size_t i = 0; i < controls_.size(); ++i) controls_[i]->sample(read(sources_[i]));
}

} // namespace engine
