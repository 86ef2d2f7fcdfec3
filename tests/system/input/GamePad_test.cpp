#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/events/Bus.h"
#include "engine/input/GameInput.h"
#include "engine/input/GameInputDevice.h"
#include "base/GameGlobals.h"
#include "system/BindButtons.h"
#include "system/Events.h"
#include "system/Input/GamePad.h"
#include "system/GamePadButtonState.h"
#include "system/GamePadButtons.h"
#include "system/Save/SettingsData2.h"
#include "system/Save/SettingsData3.h"
#include "system/Save/SettingsSave.h"

using namespace engine;

namespace {

constexpr Uint32 kJoystick = SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER;

// What went over the bus, copied out of the shared state record.
struct Heard {
    std::string type;
    std::string fn;    // pad function type name, or the action name on the button channel
    std::string raw;
    double value = 0;
    bool state = false;
};

// Virtual pads driven through SDL; the game pad sees them through the game-input service.
class GamePadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Other tests of this program open a window without focus; SDL drops pad
        // input then unless told otherwise.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        if (!GameInput::isSupported() || SDL_InitSubSystem(kJoystick) != 0) GTEST_SKIP() << "no joystick subsystem";
        sdl_ = true;
        clock_.install();
        GamePad::reset();
        settingsBefore_ = GameGlobals::save_settings;
        GameGlobals::save_settings = store_;
        controls_.stickControl = false;
        for (const char* type : {GamePad::GAMEPAD_ADDED, GamePad::GAMEPAD_REMOVED, GamePad::GAMEPAD_BUTTON,
                                 GamePad::GAMEPAD_EVENT}) {
            Bus::get().addEventListener(type, this, [this](Event& e) {
                Heard h;
                h.type = e.type();
                if (auto* s = e.dataAs<GamePadButtonState*>()) {
                    const GamePadButtonState& st = **s;
                    h.fn = st.btn ? st.btn->_typeName : "";
                    h.raw = st.btn_raw;
                    h.value = st.value;
                    h.state = st.state();
                }
                heard_.push_back(h);
            });
        }
        for (const char* type : {Events::BUTTON_START_TOUCH, Events::BUTTON_END_TOUCH}) {
            Bus::get().addEventListener(type, this, [this](Event& e) {
                const std::string* name = e.dataAs<std::string>();
                Heard h;
                h.type = e.type();
                h.fn = name ? *name : "?";
                heard_.push_back(h);
            });
        }
    }
    void TearDown() override {
        pad_.reset();
        while (!pads_.empty()) detach(0);
        if (sdl_) SDL_QuitSubSystem(kJoystick);
        Bus::reset();
        GamePad::reset();
        if (GameGlobals::save_settings == store_) GameGlobals::save_settings = settingsBefore_;
        Clock::reset();
    }

    // A pad with two axes and two buttons; returns its slot in pads_.
    size_t attach(const char* name) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = 2;
        desc.nbuttons = 2;
        desc.name = name;
        int index = SDL_JoystickAttachVirtualEx(&desc);
        EXPECT_GE(index, 0) << SDL_GetError();
        SDL_Joystick* js = SDL_JoystickOpen(index);
        pads_.push_back({js, SDL_JoystickInstanceID(js)});
        return pads_.size() - 1;
    }
    void detach(size_t slot) {
        SDL_JoystickID id = pads_[slot].id;
        SDL_JoystickClose(pads_[slot].js);
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
        pads_.erase(pads_.begin() + static_cast<long>(slot));
    }
    // One frame: past the pad's sample interval, then a poll.
    void step() {
        clock_.advance(20);
        pad_->Update();
    }
    void axis(size_t slot, int a, Sint16 v) {
        SDL_JoystickSetVirtualAxis(pads_[slot].js, a, v);
        step();
    }
    void button(size_t slot, int b, bool down) {
        SDL_JoystickSetVirtualButton(pads_[slot].js, b, down ? SDL_PRESSED : SDL_RELEASED);
        step();
    }
    // The control id a change reports in raw mode, as the set-up screen learns it.
    template <typename Move> std::string learn(Move move) {
        GamePad::SendRawButtons = true;
        heard_.clear();
        move();
        GamePad::SendRawButtons = false;
        for (const Heard& h : heard_)
            if (h.type == GamePad::GAMEPAD_BUTTON && h.value != 0) return h.raw;
        ADD_FAILURE() << "the move reported nothing";
        return {};
    }
    std::vector<std::string> types() const {
        std::vector<std::string> t;
        for (const Heard& h : heard_) t.push_back(h.type);
        return t;
    }

    struct Pad {
        SDL_Joystick* js;
        SDL_JoystickID id;
    };
    bool sdl_ = false;
    ManualClock clock_;
    // The player's settings the pad reads, fresh for each test.
    std::shared_ptr<SettingsSave> store_ = std::make_shared<SettingsSave>();
    std::shared_ptr<SettingsSave> settingsBefore_;
    SettingsData3& settings_ = store_->_settings3;
    SettingsData2& controls_ = store_->_settings2;
    std::unique_ptr<GamePad> pad_;
    std::vector<Pad> pads_;
    std::vector<Heard> heard_;
};

TEST_F(GamePadTest, PluggedPadIsBoundAndDrivesTheButtonChannel) {
    pad_ = std::make_unique<GamePad>();
    ASSERT_FALSE(GamePad::Active);
    size_t p = attach("Orvandel Pad");
    step();
    EXPECT_EQ(types(), std::vector<std::string>{GamePad::GAMEPAD_ADDED});
    EXPECT_TRUE(GamePad::Active);
    EXPECT_EQ(GamePad::ActiveName, "Orvandel Pad");
    EXPECT_TRUE(controls_.stickControl) << "a pad turns stick steering on";
    ASSERT_NE(pad_->device, nullptr);
    EXPECT_EQ(pad_->device->sampleInterval(), 10);

    // The player binds controls on the set-up screen.
    std::string stickX = learn([&] { axis(p, 0, 32767); });
    axis(p, 0, 0);
    std::string fireAxis = learn([&] { axis(p, 1, 32767); });
    axis(p, 1, 0);
    std::string fnButton = learn([&] { button(p, 0, true); });
    button(p, 0, false);
    ASSERT_FALSE(stickX.empty());
    settings_.SetBindValueByButtonName(GamePadButtons::STICK1_X._typeName, stickX);
    settings_.SetBindValueByButtonName(GamePadButtons::BTN_FIRE._typeName, fireAxis);
    settings_.SetBindValueByButtonName(GamePadButtons::BTN_FN._typeName, fnButton);
    settings_.ProcessBinds();  // as the set-up page does after storing a binding

    // The dead zone applies to axes only, and a value equal to it passes.
    const double dz = 8192 / 32767.0;
    settings_.gamePadDeathZone = dz;
    struct Case {
        int axisIndex;
        Sint16 raw;
        const char* fn;
        double value;
    } cases[] = {
        {0, 8191, "STICK1_X", 0},
        {0, -8192, "STICK1_X", -dz},
        {0, 32767, "STICK1_X", 1},
        {1, 1638, "BTN_B", 1638 / 32767.0},  // a button function bound to an axis: no dead zone
    };
    for (const Case& c : cases) {
        heard_.clear();
        axis(p, c.axisIndex, c.raw);
        ASSERT_EQ(heard_.size(), 1u) << c.raw;
        EXPECT_EQ(heard_[0].type, GamePad::GAMEPAD_EVENT);
        EXPECT_EQ(heard_[0].fn, c.fn);
        EXPECT_DOUBLE_EQ(heard_[0].value, c.value) << c.raw;
        EXPECT_EQ(heard_[0].state, c.value != 0);
    }

    // In raw mode one change sends both events, the raw one first, and the
    // raw dead-zone test also zeroes the button function's small value.
    axis(p, 1, 0);
    GamePad::SendRawButtons = true;
    heard_.clear();
    axis(p, 1, 1638);
    GamePad::SendRawButtons = false;
    ASSERT_EQ(types(), (std::vector<std::string>{GamePad::GAMEPAD_BUTTON, GamePad::GAMEPAD_EVENT}));
    EXPECT_EQ(heard_[0].raw, fireAxis);
    EXPECT_EQ(heard_[0].value, 0);
    EXPECT_EQ(heard_[1].value, 0);

    // The root and the HUD turn the pad's function button into the quick action
    // chosen for FN1 (here the brake, held while the button is).
    controls_.bindedButton = 15;  // FN1's stored quick action
    Bus::get().addEventListener(GamePad::GAMEPAD_EVENT, &controls_, [this](Event& e) {
        const GamePadButtonState* s = *e.dataAs<GamePadButtonState*>();
        if (s->btn != &GamePadButtons::BTN_FN) return;
        if (s->state()) BindButtons::SendPress(controls_.bindedButton);
        else BindButtons::SendRelease(controls_.bindedButton);
    });
    heard_.clear();
    button(p, 0, true);
    button(p, 0, false);
    ASSERT_EQ(heard_.size(), 4u);
    EXPECT_EQ(heard_[1].type, Events::BUTTON_START_TOUCH);
    EXPECT_EQ(heard_[1].fn, "BUTTON_ACTION_BRAKE");
    EXPECT_EQ(heard_[3].type, Events::BUTTON_END_TOUCH);
    EXPECT_EQ(heard_[3].fn, "BUTTON_ACTION_BRAKE");

    // A control without a binding says nothing.
    heard_.clear();
    button(p, 1, true);
    EXPECT_TRUE(heard_.empty());
}

TEST_F(GamePadTest, StartUpWalkPassesOverPhoneInputAndTouchpads) {
    attach("uinput-fpc");
    attach("Wireless TouchPAD");
    pad_ = std::make_unique<GamePad>();
    EXPECT_FALSE(GamePad::Active);
    ASSERT_NE(pad_->device, nullptr);
    EXPECT_EQ(pad_->device->name(), "Wireless TouchPAD") << "the last device stays current, unbound";

    attach("Orvandel Pad");
    pad_.reset();
    heard_.clear();
    pad_ = std::make_unique<GamePad>();
    EXPECT_TRUE(GamePad::Active);
    EXPECT_EQ(pad_->device->name(), "Orvandel Pad");
    EXPECT_EQ(GamePad::ActiveName, "- - -") << "only a plugged-in pad is named";
    EXPECT_TRUE(heard_.empty()) << "no GAMEPAD_ADDED at start-up";
}

TEST_F(GamePadTest, PluggedInPhoneInputIsIgnoredButATouchpadIsBound) {
    pad_ = std::make_unique<GamePad>();
    attach("uinput-fpc");
    step();
    EXPECT_FALSE(GamePad::Active);
    EXPECT_TRUE(heard_.empty());
    attach("Laptop touchpad");
    step();
    EXPECT_TRUE(GamePad::Active);
    EXPECT_EQ(GamePad::ActiveName, "Laptop touchpad");
}

TEST_F(GamePadTest, UnplugAndReplug) {
    pad_ = std::make_unique<GamePad>();
    size_t p = attach("Orvandel Pad");
    step();
    std::string fire = learn([&] { button(p, 1, true); });
    button(p, 1, false);
    settings_.SetBindValueByButtonName("BTN_B", fire);
    settings_.ProcessBinds();

    // Another device going away changes nothing.
    size_t other = attach("uinput-fpc");
    step();
    heard_.clear();
    detach(other);
    step();
    EXPECT_TRUE(heard_.empty());
    EXPECT_TRUE(GamePad::Active);

    detach(p);
    step();
    EXPECT_EQ(types(), std::vector<std::string>{GamePad::GAMEPAD_REMOVED});
    EXPECT_FALSE(GamePad::Active);
    EXPECT_EQ(GamePad::ActiveName, "- - -");
    EXPECT_EQ(pad_->device, nullptr);

    heard_.clear();
    p = attach("Orvandel Pad");
    step();
    button(p, 1, true);
    EXPECT_EQ(types(), (std::vector<std::string>{GamePad::GAMEPAD_ADDED, GamePad::GAMEPAD_EVENT}));
    EXPECT_EQ(heard_.back().fn, "BTN_B");
    EXPECT_TRUE(heard_.back().state);
}

TEST_F(GamePadTest, SecondPadTakesOverAndTheFirstFallsSilent) {
    pad_ = std::make_unique<GamePad>();
    size_t first = attach("Pad One");
    step();
    std::string fire = learn([&] { button(first, 1, true); });
    button(first, 1, false);
    settings_.SetBindValueByButtonName("BTN_B", fire);
    settings_.ProcessBinds();

    size_t second = attach("Pad Two");
    step();
    EXPECT_EQ(GamePad::ActiveName, "Pad Two");

    heard_.clear();
    button(first, 1, true);
    EXPECT_TRUE(heard_.empty()) << "the replaced pad still reports";
    button(second, 1, true);
    EXPECT_EQ(types(), std::vector<std::string>{GamePad::GAMEPAD_EVENT}) << "one press, one event";

    // The first pad is no longer the current device: unplugging it changes nothing.
    heard_.clear();
    detach(first);
    step();
    EXPECT_TRUE(heard_.empty());
    EXPECT_TRUE(GamePad::Active);
}

} // namespace
