// Keyboard focus: Tab and the arrows walk the stage's controls, Enter and
// Space press the focused one, a modal pop-up keeps the focus to itself, and
// the focused control draws its indicator.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/UiFixture.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/input/Keyboard.h"
#include "engine/input/KeyboardEvent.h"
#include "engine/ui/Alert.h"
#include "engine/ui/ArrayCollection.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusManager.h"
#include "engine/ui/PopUpManager.h"

using namespace engine;
using testing_support::colorNear;
using ui_test::UiFixture;

namespace {

// Switches the focus manager on for each test's stage and gives the tests short ways to add
// buttons, send keys and read the result.
class FocusTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        FocusManager::setEnabledForStage(stage(), true);
    }
    void TearDown() override {
        // The focus manager's state is static and would outlive the test. It is reset while the
        // controls are still on the stage, and the base class comes last because the stage is used
        // until then.
        FocusManager::reset();
        stage().removeChildren(0, -1, true);
        UiFixture::TearDown();
    }
    // Adds a button of 20 x 20 points to the given container, or to the stage when there is none.
    // The pointer returned does not own the button, so it is good only while something else, such
    // as the parent, keeps it.
    Button* button(const std::string& label, double x, double y, DisplayObjectContainer* into = nullptr) {
        auto b = std::make_shared<Button>();
        b->setLabel(label);
        b->setDefaultSkin(std::make_shared<Quad>(20, 20, 0x00FF00));
        b->setPosition(x, y);
        Button* raw = (into ? into : static_cast<DisplayObjectContainer*>(&stage()))->addChild(b);
        // The label is read when the button is triggered, so the list shows which buttons were
        // pressed and in what order.
        raw->addEventListener(EventType::TRIGGERED, this, [this, raw](Event&) { pressed.push_back(raw->label()); });
        return raw;
    }
    void key(uint32_t code, bool shift = false) {
        // Only the key going down is sent, with no key up after it, so walking and pressing must
        // both work on key down.
        KeyboardEvent e(EventType::KEY_DOWN, code, 0, shift);
        stage().broadcastEvent(e);
    }
    std::string focused() {
        auto* b = dynamic_cast<Button*>(FocusManager::focus());
        // The dash stands for no focus, and also for a focused object that is not a button.
        return b ? b->label() : "-";
    }
    // Labels of the triggered buttons, oldest first.
    std::vector<std::string> pressed;
};

TEST_F(FocusTest, KeysWalkTheControlsThatTakeFocus) {
    button("A", 0, 0);
    // B is disabled, D hidden and E closed to focus, each by a different switch, which leaves A, C
    // and F to walk.
    button("B", 30, 0)->setIsEnabled(false);
    button("C", 60, 0);
    button("D", 90, 0)->setVisible(false);
    button("E", 120, 0)->setIsFocusEnabled(false);
    button("F", 150, 0);
    struct Step {
        uint32_t key;
        bool shift;
        const char* focus;
    };
    // The steps share one stage, so each starts from the focus the one before it left. Left and Up
    // go back, Right and Down go forward, and Shift with Tab wraps from A back to F.
    const Step steps[] = {
        {Keyboard::RIGHT, false, "-"},  // the arrows wait for a focus
        {Keyboard::TAB, false, "A"},    {Keyboard::TAB, false, "C"}, {Keyboard::TAB, false, "F"},
        {Keyboard::TAB, false, "A"},    // wraps
        {Keyboard::TAB, true, "F"},     {Keyboard::LEFT, false, "C"}, {Keyboard::UP, false, "A"},
        {Keyboard::DOWN, false, "C"},   {Keyboard::RIGHT, false, "F"},
    };
    for (const Step& s : steps) {
        key(s.key, s.shift);
        EXPECT_EQ(focused(), s.focus) << "after key " << s.key;
    }
    // Walking over a button must not trigger it.
    EXPECT_TRUE(pressed.empty());
}

TEST_F(FocusTest, EnterAndSpacePressTheFocusedButton) {
    button("A", 0, 0);
    Button* b = button("B", 30, 0);
    key(Keyboard::ENTER);  // nothing focused: nothing pressed
    FocusManager::setFocus(b);
    key(Keyboard::ENTER);
    key(Keyboard::SPACE);
    EXPECT_EQ(pressed, (std::vector<std::string>{"B", "B"}));
    b->setIsEnabled(false);  // a switched-off control loses the focus
    key(Keyboard::ENTER);
    // Checked after another Enter, which must neither press B nor bring its focus back.
    EXPECT_EQ(focused(), "-");
    EXPECT_EQ(pressed.size(), 2u);
}

TEST_F(FocusTest, AModalPopUpKeepsTheFocus) {
    button("A", 0, 0);
    auto box = std::make_shared<Sprite>();
    // The box is not on the stage yet, so the first Tab can only reach A.
    button("P", 0, 0, box.get());
    button("Q", 30, 0, box.get());
    key(Keyboard::TAB);
    EXPECT_EQ(focused(), "A");
    DisplayObject* popUp = PopUpManager::addPopUp(box, true, false);
    // The focus moves from A into the pop-up, and the third Tab wraps from Q to P instead of
    // leaving for A.
    for (const char* expected : {"P", "Q", "P"}) {
        key(Keyboard::TAB);
        EXPECT_EQ(focused(), expected);
    }
    PopUpManager::removePopUp(popUp, true);
    EXPECT_EQ(focused(), "-");  // gone with the pop-up
    key(Keyboard::TAB);
    EXPECT_EQ(focused(), "A");
}

// In flight the arrows steer and Space fires: a HUD button focused by Tab is
// neither walked nor pressed by them, while an alert's buttons still are.
TEST_F(FocusTest, FlightKeysStayTheGamesOutsideAModalPopUp) {
    button("A", 0, 0);
    button("B", 30, 0);
    // The callback says that the game wants its keys now. It stays set for the rest of the test,
    // so the pop-up below is tried under the same condition.
    FocusManager::setGameKeys([] { return true; });
    key(Keyboard::TAB);
    key(Keyboard::RIGHT);
    key(Keyboard::SPACE);
    EXPECT_EQ(focused(), "A");
    EXPECT_TRUE(pressed.empty());
    // The query agrees with what the key did: Space is left to the game although A has the focus.
    EXPECT_FALSE(FocusManager::takesKey(stage(), Keyboard::SPACE));
    key(Keyboard::ENTER);  // not a flight key
    EXPECT_EQ(pressed, (std::vector<std::string>{"A"}));

    auto box = std::make_shared<Sprite>();
    button("P", 0, 0, box.get());
    button("Q", 30, 0, box.get());
    DisplayObject* popUp = PopUpManager::addPopUp(box, true, false);
    // The callback still returns true, yet the modal pop-up now claims the arrows and Space as
    // well as Enter.
    for (uint32_t k : {Keyboard::LEFT, Keyboard::RIGHT, Keyboard::UP, Keyboard::DOWN, Keyboard::SPACE, Keyboard::ENTER})
        EXPECT_TRUE(FocusManager::takesKey(stage(), k)) << k;
    // Tab is not reported as taken, though it does move the focus in the next line.
    EXPECT_FALSE(FocusManager::takesKey(stage(), Keyboard::TAB));
    key(Keyboard::TAB);
    key(Keyboard::RIGHT);
    key(Keyboard::SPACE);
    // Tab goes to P, Right to Q and Space presses Q; the A is left from the Enter before the
    // pop-up.
    EXPECT_EQ(pressed, (std::vector<std::string>{"A", "Q"}));
    PopUpManager::removePopUp(popUp, true);
}

TEST_F(FocusTest, TheFocusedControlDrawsItsIndicator) {
    stage().setStageSize(kWidth, kHeight);  // stage points are pixels
    Button* b = button("", 20, 20);
    // Without a label renderer nothing but the skins colours the pixels read below.
    b->setHasLabelTextRenderer(false);
    b->setFocusIndicatorSkin(std::make_shared<Quad>(4, 4, 0xFF0000));
    // The button covers 20 to 39 on both axes, so the indicator covers 18 to 41: 19 and 41 are red
    // and 43 is outside. The skin is only 4 x 4, so it has to be stretched to reach both corners.
    b->setFocusPadding(-2);  // two points outside the edges
    const uint32_t black = 0xFF000000, red = 0xFFFF0000, green = 0xFF00FF00;
    EXPECT_TRUE(colorNear(pixelAt(19, 19), black));
    EXPECT_TRUE(colorNear(pixelAt(30, 30), green));
    FocusManager::setFocus(b);
    EXPECT_TRUE(b->isShowingFocus());
    EXPECT_TRUE(colorNear(pixelAt(19, 19), red));
    EXPECT_TRUE(colorNear(pixelAt(41, 41), red));
    EXPECT_TRUE(colorNear(pixelAt(43, 43), black));
    FocusManager::setFocus(nullptr);
    EXPECT_FALSE(b->isShowingFocus());
    // Losing the focus must also take the indicator off the screen.
    EXPECT_TRUE(colorNear(pixelAt(19, 19), black));
}

}  // namespace

TEST_F(FocusTest, EscapePressesTheCancelButtonOfTheAlertOnTop) {
    std::vector<std::string> closed;
    // Opens an alert with one button a label and records how it closes. The cancel index counts
    // from 0, so 1 in Sell, Keep means Keep, and -1 means no button cancels.
    auto ask = [&](std::vector<std::string> labels, int cancel) {
        Alert* a = Alert::show("Sell the cargo?", "Market",
                               std::make_shared<ArrayCollection>(ArrayCollection::fromStrings(labels)));
        a->setCancelButtonIndex(cancel);
        a->addEventListener(Alert::EVENT_CLOSE, this, [&closed](Event& e) {
            // The close event carries the label of the button that closed the alert; a dash is
            // kept if it carries no string.
            const auto* s = e.dataAs<std::string>();
            closed.push_back(s ? *s : "-");
        });
        return a;
    };
    Alert* question = ask({"Sell", "Keep"}, 1);
    frame();
    EXPECT_TRUE(FocusManager::takesKey(stage(), Keyboard::ESCAPE));
    key(Keyboard::ESCAPE);
    EXPECT_EQ(closed, std::vector<std::string>{"Keep"});
    EXPECT_FALSE(PopUpManager::isPopUp(question));
    // A device's back key answers the same way.
    ask({"Go", "Delete", "Cancel"}, 2);
    frame();
    key(Keyboard::BACK);
    EXPECT_EQ(closed.back(), "Cancel");
    // A notice without a cancel button stays until it is tapped; the key is the game's.
    Alert* notice = ask({"OK"}, -1);
    frame();
    EXPECT_FALSE(FocusManager::takesKey(stage(), Keyboard::ESCAPE));
    key(Keyboard::ESCAPE);
    EXPECT_TRUE(PopUpManager::isPopUp(notice));
    // Still only Keep and Cancel: the notice did not report a close.
    EXPECT_EQ(closed.size(), 2u);
    // Escape left the notice open, so the test removes it itself.
    PopUpManager::removePopUp(notice, true);
}

