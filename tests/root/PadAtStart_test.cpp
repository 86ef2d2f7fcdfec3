/*
 * Attaches a virtual SDL pad, learns the raw id its first button reports, stores a boost binding
 * with that id in the settings, then launches the game and checks that a press reaches the bus as
 * the boost action. The order carries the test: the pad is attached and the binding saved before
 * Main is made, so the launch itself has to find both. The fixture owns the joystick handle and
 * the subsystem, and resets the statics of Game, Main and the bus on both sides of the test.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/events/Bus.h"
#include "engine/input/GameInput.h"
#include "root/Game.h"
#include "root/Main.h"
#include "support/GlFixture.h"
#include "system/Events.h"
#include "system/Input/GamePad.h"
#include "system/GamePadButtonState.h"
#include "system/GamePadButtons.h"
#include "system/Save/SettingsSave.h"

namespace {

constexpr Uint32 kJoystick = SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER;

// A player who bound the boost to a pad button in an earlier run starts the
// game with the pad plugged in: the stored binding works at once.
class PadAtStartTest : public testing_support::GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        // SDL drops joystick input while the application has no focus; the hint lets the presses
        // through when the test window is in the background.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        if (!engine::GameInput::isSupported() || SDL_InitSubSystem(kJoystick) != 0)
            GTEST_SKIP() << "no joystick subsystem";
        // Set only once the subsystem is up: TearDown runs after a skip too, and must not quit a
        // subsystem this test did not start.
        sdl_ = true;
        Game::reset();
        Main::reset();
        engine::Bus::reset();
    }
    void TearDown() override {
        engine::Bus::reset();
        Game::reset();
        Main::reset();
        if (js_) SDL_JoystickClose(js_);
        // Counted down, since detaching a device shifts the indexes of those after it.
        for (int i = SDL_NumJoysticks() - 1; i >= 0; --i)
            if (SDL_JoystickIsVirtual(i)) SDL_JoystickDetachVirtual(i);
        if (sdl_) SDL_QuitSubSystem(kJoystick);
        GlFixture::TearDown();
    }
    void attachPad() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = 2;
        desc.nbuttons = 2;
        desc.name = "Orvandel Pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        js_ = SDL_JoystickOpen(index);
    }
    void press(bool down) {
        SDL_JoystickSetVirtualButton(js_, 0, down ? SDL_PRESSED : SDL_RELEASED);
        SDL_Delay(12);  // past the pad's sample interval
        app().step();
    }
    bool sdl_ = false;
    SDL_Joystick* js_ = nullptr;
};

TEST_F(PadAtStartTest, StoredBindingWorksFromTheFirstFrame) {
    attachPad();
    // The raw id of the pad's first button, as the set-up page learns it.
    std::string raw;
    {
        GamePad learner;
        GamePad::SendRawButtons = true;
        int owner = 0;
        engine::Bus::get().addEventListener(GamePad::GAMEPAD_BUTTON, &owner, [&](engine::Event& e) {
            const GamePadButtonState* s = *e.dataAs<GamePadButtonState*>();
            // The release comes with the value 0, so the id kept is the one from the press.
            if (s->value != 0) raw = s->btn_raw;
        });
        SDL_JoystickSetVirtualButton(js_, 0, SDL_PRESSED);
        SDL_Delay(12);
        learner.Update();
        SDL_JoystickSetVirtualButton(js_, 0, SDL_RELEASED);
        SDL_Delay(12);
        learner.Update();
        engine::Bus::get().removeListenersOf(&owner);
        GamePad::reset();
    }
    ASSERT_FALSE(raw.empty());
    {
        auto stored = SettingsSave::LoadSettings(4);
        ASSERT_NE(stored, nullptr);
        // Stored as off, so that finding it on after the launch proves the start changed it.
        stored->_settings2.stickControl = false;
        stored->_settings3.gamePad_Bind = {std::string(GamePadButtons::BTN_BOOST._typeName) + "=" + raw};
        ASSERT_TRUE(stored->SaveSettings());
    }

    Main main(app());
    main.CheckCanLaunch();
    ASSERT_NE(main.game(), nullptr);
    ASSERT_NE(Game::save_settings, nullptr);
    EXPECT_TRUE(GamePad::Active);
    EXPECT_TRUE(Game::save_settings->_settings2.stickControl) << "a pad present at start turns stick steering on";

    std::vector<std::string> actions;
    int owner = 0;
    engine::Bus::get().addEventListener(Events::BUTTON_END_TOUCH, &owner, [&](engine::Event& e) {
        if (const std::string* name = e.dataAs<std::string>()) actions.push_back(*name);
    });
    press(true);
    press(false);
    // The whole list is compared: a second notice, from the press or the release, would fail as
    // well.
    EXPECT_EQ(actions, std::vector<std::string>{"BUTTON_ACTION_BOOST"});
    engine::Bus::get().removeListenersOf(&owner);
}

} // namespace
