// The typed text takes one path: the platform's events, read by the
// application, to the one owner of its text focus: a focused text field, or
// the console's panel while it is open over everything.
#include <gtest/gtest.h>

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
    EXPECT_FALSE(console.takeKey(engine::KeyboardEvent(engine::EventType::KEY_DOWN, Console::TOGGLE_KEY)));
    EXPECT_FALSE(console.visible());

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

} // namespace
