// The typed text and the keys take one path: the platform's events, read by
// the application, to the one owner of its text focus: a focused text field,
// or the console's panel while it is open over everything.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/SdlEvents.h"
#include "engine/console/Console.h"
#include "engine/display/Stage.h"
#include "engine/input/Keyboard.h"
#include "engine/input/KeyboardEvent.h"
#include "engine/events/TextFocus.h"
#include "engine/ui/TextInput.h"
#include "support/GlFixture.h"

namespace {

using engine::Console;
using engine::SdlEvents;
using engine::TextInput;

class TextFocusTest : public testing_support::GlFixture {
protected:
    void TearDown() override {
        Console::reset();
        stage().removeChildren(0, -1, true);
        GlFixture::TearDown();
    }
    // Typed or composed text as the platform hands it over, read at once.
    void type(const std::string& text) { SdlEvents::text(app(), text); }
    void compose(const std::string& text) { SdlEvents::composition(app(), text); }
    // A key pressed as the platform hands it over: down, its text (when it
    // types one), up.
    void press(SDL_Keycode sym, const std::string& text = "") {
        SdlEvents::key(app(), true, sym);
        if (!text.empty()) type(text);
        SdlEvents::key(app(), false, sym);
    }
    // Every key press the stage hears (where the game's keys are heard).
    int stagePresses() const { return *presses_; }
    void countStagePresses() {
        stage().addEventListener(engine::EventType::KEY_DOWN, this, [n = presses_](engine::Event&) { ++*n; });
    }

private:
    std::shared_ptr<int> presses_ = std::make_shared<int>(0);
};

TEST_F(TextFocusTest, TypedTextReachesItsOneOwnerAndComesBackWhenTheConsoleCloses) {
    auto field = std::make_shared<TextInput>();
    stage().addChild(field);
    Console& console = Console::getInstance();
    console.initialize(&stage());
    engine::TextFocus& focus = stage().textFocus();

    type("lost");
    EXPECT_EQ(focus.owner(), nullptr);
    EXPECT_EQ(field->text(), "") << "no field has the focus: the text is nobody's";

    field->setFocus();
    compose("na");
    type("name");
    EXPECT_EQ(field->text(), "name");
    EXPECT_EQ(console.commandLine(), "");
    // A field has the typing: the console key types there and opens nothing.
    press(SDLK_BACKQUOTE, "`");
    EXPECT_FALSE(console.visible());
    EXPECT_EQ(field->text(), "name`");
    press(SDLK_BACKSPACE);
    EXPECT_EQ(field->text(), "name");

    // The panel opened over the field takes the typing, and the field keeps its focus.
    console.setVisible(true);
    type("gc");
    EXPECT_EQ(console.commandLine(), "gc");
    EXPECT_EQ(field->text(), "name");
    EXPECT_TRUE(field->hasFocus());
    // Closed, the field has it back.
    console.setVisible(false);
    type("!");
    EXPECT_EQ(field->text(), "name!");
    EXPECT_EQ(console.commandLine(), "gc");

    // The field's focus gone, the typing is nobody's; with the panel open, it is the panel's.
    field->clearFocus();
    type("?");
    EXPECT_EQ(field->text(), "name!");
    EXPECT_EQ(focus.owner(), nullptr);
    console.setVisible(true);
    type("x");
    EXPECT_EQ(console.commandLine(), "gcx");
    // A field focused while the panel is open types there: the latest to take the typing has it.
    field->setFocus();
    type("y");
    EXPECT_EQ(field->text(), "name!y");
    field->clearFocus();
    type("z");
    EXPECT_EQ(console.commandLine(), "gcxz");
    // A field that goes while it has the typing leaves no owner behind.
    console.setVisible(false);
    field->setFocus();
    stage().removeChild(field.get(), true);
    field.reset();
    EXPECT_EQ(focus.owner(), nullptr);
    type("after");
}

// One owner of the typing across the console and the fields: the console's
// key opens the panel only while nobody types, the key never types its own
// character where the typing goes, the owner hears the keys before the stage
// (the console takes every press, a field lets them go on), and one field
// at a time has the focus.
TEST_F(TextFocusTest, OneOwnerTakesTheKeysAndTheTextAcrossTheConsoleAndTheFields) {
    auto first = std::make_shared<TextInput>();
    auto second = std::make_shared<TextInput>();
    stage().addChild(first);
    stage().addChild(second);
    Console& console = Console::getInstance();
    console.initialize(&stage());
    engine::TextFocus& focus = stage().textFocus();
    countStagePresses();
    int focusOuts = 0;
    first->addEventListener(TextInput::EVENT_FOCUS_OUT, this, [&focusOuts](engine::Event&) { ++focusOuts; });

    // Nobody types: the key opens the panel, which owns the typing; its own
    // character is typed nowhere, and the stage hears no press while it is open.
    press(SDLK_BACKQUOTE, "`");
    ASSERT_TRUE(console.visible());
    EXPECT_NE(focus.owner(), nullptr);
    EXPECT_EQ(focus.focused(), nullptr) << "the panel is no field";
    const int heard = stagePresses();
    press(SDLK_g, "g");
    press(SDLK_x, "x");
    press(SDLK_BACKSPACE);
    press(SDLK_c, "c");
    EXPECT_EQ(console.commandLine(), "gc");
    EXPECT_EQ(stagePresses(), heard) << "the open panel takes every press";
    press(SDLK_BACKQUOTE, "`");
    EXPECT_FALSE(console.visible());
    EXPECT_EQ(focus.owner(), nullptr);
    EXPECT_EQ(console.commandLine(), "gc");

    // A field focused takes the presses that type or edit in it: a letter
    // typed there is no command of the game as well. The keys that type
    // nothing there, and presses with Ctrl, go on to the stage.
    first->setFocus();
    press(SDLK_m, "a");
    press(SDLK_SPACE, "b");
    press(SDLK_BACKSPACE);
    EXPECT_EQ(first->text(), "a");
    EXPECT_EQ(stagePresses(), heard) << "the field takes what it types";
    press(SDLK_UP);
    SdlEvents::key(app(), true, SDLK_p, KMOD_CTRL);
    SdlEvents::key(app(), false, SDLK_p, KMOD_CTRL);
    EXPECT_EQ(stagePresses(), heard + 2);
    // Hidden with its page, the field keeps its focus but takes no key.
    first->setVisible(false);
    press(SDLK_m);
    EXPECT_EQ(stagePresses(), heard + 3);
    EXPECT_EQ(first->text(), "a");
    first->setVisible(true);
    // The panel over the field takes the keys and the text; the key that
    // closes it types nothing into the field under it, which has the typing back.
    console.setVisible(true);
    EXPECT_TRUE(first->hasFocus());
    press(SDLK_BACKSPACE);
    type("q");
    EXPECT_EQ(console.commandLine(), "gq");
    EXPECT_EQ(first->text(), "a");
    press(SDLK_BACKQUOTE, "`");
    EXPECT_FALSE(console.visible());
    EXPECT_EQ(first->text(), "a");
    type("z");
    EXPECT_EQ(first->text(), "az");

    // Another field takes the focus from the first: one field at a time.
    second->setFocus();
    EXPECT_FALSE(first->hasFocus());
    EXPECT_TRUE(second->hasFocus());
    EXPECT_EQ(focusOuts, 1);
    type("y");
    press(SDLK_BACKSPACE);
    type("w");
    EXPECT_EQ(first->text(), "az");
    EXPECT_EQ(second->text(), "w");
    // A field that goes leaves the typing to nobody.
    second->clearFocus();
    EXPECT_EQ(focus.owner(), nullptr);
    EXPECT_EQ(focus.focused(), nullptr);
    type("lost");
    EXPECT_EQ(first->text(), "az");
    EXPECT_EQ(second->text(), "w");
    stage().removeEventListener(engine::EventType::KEY_DOWN, this);
}

} // namespace
