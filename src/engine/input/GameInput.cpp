/*
 * Keeps a list of the connected game controllers in step with SDL and polls them. update refreshes
 * SDL's state, compares the present devices with the list, sends events for the differences and
 * then polls the listed devices. If SDL's subsystems do not start, the list stays empty and update
 * does nothing.
 */
#include "engine/input/GameInput.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/input/GameInputDevice.h"

namespace engine {

namespace {
constexpr Uint32 kSubsystems = SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER;
} // namespace

bool GameInput::isSupported() {
    if (SDL_InitSubSystem(kSubsystems) != 0) return false;
    // SDL counts its subsystem starts, so this undoes only the one above.
    SDL_QuitSubSystem(kSubsystems);
    return true;
}

GameInput::GameInput() {
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        Log::errorOnce(std::string("game input: not available: ") + SDL_GetError());
        return;
    }
    started_ = true;
    // Nobody can be listening during construction, so the first devices are added without events.
    scan(false);
}

GameInput::~GameInput() {
    // The devices go while SDL's subsystems are still running.
    devices_.clear();
    if (started_) SDL_QuitSubSystem(kSubsystems);
}

GameInputDevice* GameInput::getDeviceAt(int index) const {
    if (index < 0 || index >= numDevices()) return nullptr;
    return devices_[static_cast<size_t>(index)].get();
}

void GameInput::scan(bool announce) {
    int count = SDL_NumJoysticks();
    std::vector<SDL_JoystickID> present;
    // Devices are matched by instance id because an SDL index can shift when another one is
    // unplugged.
    for (int i = 0; i < count; ++i) present.push_back(SDL_JoystickGetDeviceInstanceID(i));

    // Removed first, so that a re-plugged pad is reported gone before it is back.
    for (size_t k = 0; k < devices_.size();) {
        if (std::find(present.begin(), present.end(), devices_[k]->instanceId()) != present.end()) {
            ++k;
            continue;
        }
        // This copy keeps the device alive for the listeners after it has left the list.
        std::shared_ptr<GameInputDevice> gone = devices_[k];
        devices_.erase(devices_.begin() + static_cast<long>(k));
        if (announce) dispatchEventWith(DEVICE_REMOVED, false, gone.get());
    }
    for (int i = 0; i < count; ++i) {
        SDL_JoystickID id = present[static_cast<size_t>(i)];
        if (id < 0) continue;
        bool known = std::any_of(devices_.begin(), devices_.end(), [&](auto& d) { return d->instanceId() == id; });
        if (known) continue;
        auto device = std::make_shared<GameInputDevice>(i);
        // A device that did not open is not listed, so the next scan tries it again.
        if (!device->valid()) continue;
        devices_.push_back(device);
        if (announce) dispatchEventWith(DEVICE_ADDED, false, device.get());
    }
}

void GameInput::update() {
    if (!started_) return;
    SDL_JoystickUpdate();
    scan(true);
    int32_t now = Clock::getTimer();
    // Copies: a listener may drop its device from the list while it hears a change.
    auto devices = devices_;
    for (auto& d : devices) d->poll(now);
}

} // namespace engine
