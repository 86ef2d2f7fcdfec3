/*
 * Turns device changes from the game-input service into bus events. The constructor and
 * addedDevice choose a device, and BindDevice puts a listener on its controls. A change then
 * reaches onControlStateChange, which looks up the player's binding and dispatches the shared
 * stateTemp. removedDevice ends in Destroy, which undoes the binding. Active and ActiveName are
 * static, so they can be read without the object and describe one pad at a time.
 */
#include "system/Input/GamePad.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/Log.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/input/GameInput.h"
#include "engine/input/GameInputControl.h"
#include "engine/input/GameInputDevice.h"
#include "base/GameGlobals.h"
#include "system/GamePadButtons.h"
#include "system/Save/SettingsData2.h"
#include "system/Save/SettingsData3.h"
#include "system/Save/SettingsSave.h"

namespace {

constexpr double kDefaultDeadZone = 0.07;
// Android's built-in input device, never a game pad.
constexpr const char* kPhoneInput = "uinput-fpc";

bool looksLikeTouchpad(std::string name) {
    // Works on its own copy of the name. The unsigned char parameter matters because tolower is
    // undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.find("touchpad") != std::string::npos;
}

} // namespace

bool GamePad::Active = false;
std::string GamePad::ActiveName = GamePad::NO_DEVICE_NAME;
bool GamePad::SendRawButtons = false;

void GamePad::reset() {
    Active = false;
    ActiveName = NO_DEVICE_NAME;
    SendRawButtons = false;
}

void GamePad::UseSettings() {
    if (GameGlobals::save_settings) GameGlobals::save_settings->_settings3.ProcessBinds();
}

GamePad::GamePad() {
    // Without support input stays null, which Update and the destructor check for.
    if (!engine::GameInput::isSupported()) {
        engine::Log::info("game pad: this platform has no game input");
        return;
    }
    input = std::make_unique<engine::GameInput>();
    input->addEventListener(engine::GameInput::DEVICE_ADDED, this, [this](engine::Event& e) { addedDevice(e); });
    input->addEventListener(engine::GameInput::DEVICE_REMOVED, this, [this](engine::Event& e) { removedDevice(e); });

    // The first real pad present is bound; touchpads and the phone's own input
    // are passed over (the last device seen stays current, unbound).
    for (int i = 0; i < input->numDevices(); ++i) {
        engine::GameInputDevice* d = input->getDeviceAt(i);
        if (!d) continue;
        device = d;
        if (d->name() != kPhoneInput && !looksLikeTouchpad(d->name())) {
            // A pad found here raises no GAMEPAD_ADDED and leaves ActiveName at the placeholder;
            // Active is what tells that it is bound.
            CheckGamePadVendor(d->name());
            BindDevice();
            break;
        }
    }
}

GamePad::~GamePad() {
    // The listeners capture this, so they have to go before the object does.
    unbindControls();
    if (input) input->removeListenersOf(this);
}

void GamePad::Update() {
    if (input) input->update();
}

void GamePad::addedDevice(engine::Event& event) {
    auto* const* data = event.dataAs<engine::GameInputDevice*>();
    engine::GameInputDevice* d = data ? *data : nullptr;
    if (!d || d->name() == kPhoneInput) return;
    // A second pad replaces the first: the first one's controls must stop
    // reporting, or every press would arrive twice.
    unbindControls();
    device = d;
    device->setEnabled(true);
    device->setSampleInterval(10);
    CheckGamePadVendor(device->name());
    BindDevice();
    ActiveName = device->name();
    engine::Bus::get().dispatchEventWith(GAMEPAD_ADDED, true);
}

void GamePad::removedDevice(engine::Event& event) {
    auto* const* data = event.dataAs<engine::GameInputDevice*>();
    engine::GameInputDevice* d = data ? *data : nullptr;
    // Compared by id, not by pointer; the removal of some other device leaves the current one
    // bound.
    if (device && d && device->id() == d->id()) Destroy();
}

void GamePad::BindDevice() {
    if (!device) return;
    // Letting go first keeps a repeated call from listening twice to the same controls.
    unbindControls();
    for (int i = 0; i < device->numControls(); ++i) {
        engine::GameInputControl* c = device->getControlAt(i);
        if (c) c->addEventListener(engine::EventType::CHANGE, this, [this](engine::Event& e) { onControlStateChange(e); });
    }
    // Remembered apart from device, so unbindControls still reaches the controls that were
    // listened to after device has been pointed elsewhere.
    bound_ = device;
    Active = true;
}

void GamePad::unbindControls() {
    if (!bound_) return;
    for (int i = 0; i < bound_->numControls(); ++i) {
        engine::GameInputControl* c = bound_->getControlAt(i);
        if (c) c->removeEventListener(engine::EventType::CHANGE, this);
    }
    bound_ = nullptr;
}

void GamePad::onControlStateChange(engine::Event& event) {
    auto* control = dynamic_cast<engine::GameInputControl*>(event.target());
    if (!control) return;

    SettingsData3* settings = GameGlobals::save_settings ? &GameGlobals::save_settings->_settings3 : nullptr;
    const double deadZone = settings ? settings->gamePadDeathZone : kDefaultDeadZone;
    bool inDeadZone = false;
    if (SendRawButtons) {
        // In raw mode the dead zone covers buttons too. The result carries over to the mapped
        // event below: with a zone of 0.07, a value of 0.05 counts as inside it in both events.
        inDeadZone = std::fabs(control->value()) < deadZone;
        stateTemp.btn_raw = control->id();
        stateTemp.SetState(*control, inDeadZone);
        // Handlers get a pointer to the member that the next change overwrites, so they must copy
        // whatever they want to keep.
        engine::Bus::get().dispatchEventWith(GAMEPAD_BUTTON, true, &stateTemp);
    }

    // The raw event above goes out even without settings; a mapped one needs the stored bindings.
    if (!settings) return;
    const auto it = settings->gamePad_buttons.find(control->id());
    if (it == settings->gamePad_buttons.end() || !it->second) return;

    ButtonTemp = it->second;
    // Only axes get the dead zone; a button's value passes as it is (outside raw mode).
    if (ButtonTemp->_analog) inDeadZone = inDeadZone || std::fabs(control->value()) < deadZone;
    stateTemp.SetState(*control, inDeadZone);
    stateTemp.btn = ButtonTemp;
    engine::Bus::get().dispatchEventWith(GAMEPAD_EVENT, true, &stateTemp);
}

void GamePad::CheckGamePadVendor(const std::string& name) {
    // Every pad counts: the name is not examined. Stored with the next settings save.
    if (GameGlobals::save_settings) GameGlobals::save_settings->_settings2.stickControl = true;
}

void GamePad::Destroy() {
    if (!device) return;
    unbindControls();
    device = nullptr;
    ActiveName = NO_DEVICE_NAME;
    // Cleared before the dispatch, so a GAMEPAD_REMOVED handler already sees no active pad.
    Active = false;
    engine::Bus::get().dispatchEventWith(GAMEPAD_REMOVED, true);
}
