/*
 * Tests ActionHooker through the bus: press and release send the button events with a name, and
 * the tests read back its public lists and ask which names were clicked or are held. A recorder
 * hears only what is sent while it listens, so each test makes it before the first event. Held
 * time grows through calls to Update, not by the clock. The bus is emptied around each test so
 * that no listener reaches the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/Bus.h"
#include "system/ActionHooker.h"
#include "system/Events.h"

namespace {

using Names = std::vector<std::string>;
const std::string BOOST = "BUTTON_ACTION_BOOST";
const std::string BRAKE = "BUTTON_ACTION_BRAKE";

class ActionHookerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Bus::reset(); }
    void TearDown() override { engine::Bus::reset(); }

    static void press(const std::string& name) {
        engine::Bus::get().dispatchEventWith(Events::BUTTON_START_TOUCH, true, name);
    }
    static void release(const std::string& name) {
        engine::Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true, name);
    }
};

TEST_F(ActionHookerTest, ReleasesEnterTheHistory) {
    ActionHooker h;
    release("Cmdr Hans Weber"); // a notice, never pressed
    EXPECT_EQ(h.clickedHistory, Names{"Cmdr Hans Weber"});

    for (int i = 0; i < 31; ++i) release("n" + std::to_string(i));
    // 32 releases have gone into a history of 30: the notice and n0 have dropped off the front,
    // leaving n1 to n30.
    ASSERT_EQ(h.clickedHistory.size(), 30u);
    EXPECT_EQ(h.clickedHistory.front(), "n1");
    EXPECT_EQ(h.clickedHistory.back(), "n30");
}

TEST_F(ActionHookerTest, CheckClickedButtons) {
    struct Case {
        Names history;
        Names asked;
        bool expected;
    };
    // Order does not matter, and one entry can answer for a repeated name: BOOST asked twice
    // passes against BOOST and BRAKE. The list asked for must still be no longer than the history.
    const Case cases[] = {
        {{BOOST, BRAKE}, {BRAKE, BOOST}, true},
        {{BOOST, BRAKE}, {BOOST, BOOST}, true},
        {{BOOST}, {BOOST, BOOST}, false}, // more names than history entries
        {{BOOST}, {BRAKE}, false},
        {{}, {}, true},
    };
    for (const auto& c : cases) {
        // A new recorder for each row, so no history carries over.
        ActionHooker h;
        for (const auto& n : c.history) release(n);
        EXPECT_EQ(h.CheckClickedButtons(c.asked), c.expected);
    }
}

TEST_F(ActionHookerTest, CheckButtonsHold) {
    ActionHooker h;
    // With no names asked for, the answer is true only while nothing is held.
    EXPECT_TRUE(h.CheckButtonsHold({}));
    press(BRAKE);
    EXPECT_FALSE(h.CheckButtonsHold({}));
    // 1.99 s falls just short; the next 0.01 brings the hold to the 2 s that count.
    h.Update(1.99);
    EXPECT_FALSE(h.CheckButtonsHold({BRAKE}));
    h.Update(0.01);
    EXPECT_TRUE(h.CheckButtonsHold({BRAKE}));
    press(BOOST);
    // BOOST now has 100 s and BRAKE 102, so time cannot be what refuses the first question below.
    h.Update(100);
    EXPECT_FALSE(h.CheckButtonsHold({BRAKE})); // an extra held name spoils it
    EXPECT_TRUE(h.CheckButtonsHold({BOOST, BRAKE}));
}

TEST_F(ActionHookerTest, SecondPressKeepsTheTimeAndOneReleaseEndsTheHold) {
    ActionHooker h;
    press(BOOST);
    h.Update(1.5);
    press(BOOST);
    // 1.5 and 0.5 reach the 2 s only if the second press left the first one's time running.
    h.Update(0.5);
    EXPECT_TRUE(h.CheckButtonsHold({BOOST}));
    release(BOOST);
    // The names and their times must go together, and no second entry for BOOST may remain.
    EXPECT_TRUE(h.holdButtons.empty());
    EXPECT_TRUE(h.holdButtonsTime.empty());
    EXPECT_EQ(h.clickedHistory, Names{BOOST});
}

TEST_F(ActionHookerTest, ClearForgetsHoldsAndHistory) {
    ActionHooker h;
    // One name is left held and the other is only in the history, so Clear has both kinds to
    // forget.
    press(BOOST);
    release(BRAKE);
    h.Clear();
    EXPECT_TRUE(h.holdButtons.empty());
    EXPECT_TRUE(h.clickedHistory.empty());
    release(BOOST); // was held before Clear: its release still counts
    EXPECT_EQ(h.clickedHistory, Names{BOOST});
}

TEST_F(ActionHookerTest, StopsListeningOnDestroy) {
    ActionHooker h;
    // Called by hand while h still lives, so its lists can be read afterwards; the inner block
    // tests the destructor alone.
    h.Destroy();
    press(BOOST);
    release(BRAKE);
    EXPECT_TRUE(h.holdButtons.empty());
    EXPECT_TRUE(h.clickedHistory.empty());
    {
        ActionHooker gone;
    }
    release(BRAKE); // a destroyed recorder is no longer called
    // Destroy has already taken h off the bus, so a listener found here would be one that the
    // inner recorder left behind.
    EXPECT_FALSE(engine::Bus::get().hasEventListener(Events::BUTTON_END_TOUCH));
}

TEST_F(ActionHookerTest, PayloadOfAnotherTypeIsIgnored) {
    ActionHooker h;
    // Neither a number nor an event without a payload may enter the history.
    engine::Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true, 42);
    engine::Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true);
    EXPECT_TRUE(h.clickedHistory.empty());
    // A string literal counts as a name too, not only the std::string that release sends.
    engine::Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true, "BUTTON_ACTION_FIRE");
    EXPECT_EQ(h.clickedHistory, Names{"BUTTON_ACTION_FIRE"});
}

} // namespace
