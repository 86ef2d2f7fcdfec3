/*
 * Checks the easing curves, which map a tween's progress from 0 to 1 onto how much of the change
 * is applied. Curves are fetched by name from a registry shared by all tests. The tests fix both
 * ends of each built-in and sample points between them, then cover unknown names, custom curves
 * and the reset. A test that registers a curve has to reset the registry before it ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/Transitions.h"
#include "FakeTarget.h"

using engine::Transitions;

namespace {

const char* const kBuiltIns[] = {
    "linear", "easeIn", "easeOut", "easeInOut", "easeOutIn", "easeInBack", "easeOutBack", "easeInOutBack",
    "easeOutInBack", "easeInElastic", "easeOutElastic", "easeInOutElastic", "easeOutInElastic",
    "easeInBounce", "easeOutBounce", "easeInOutBounce", "easeOutInBounce"};

// Both ends matter: a curve off 0 at the start would make its target jump, and one off 1 would
// stop short of the end value.
TEST(Transitions, EveryBuiltInStartsAtZeroAndEndsAtOne) {
    anim_test::LogCapture log;
    for (const char* name : kBuiltIns) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Transitions::hasTransition(name));
        auto f = Transitions::getTransition(name);
        EXPECT_NEAR(f(0.0), 0.0, 1e-12);
        EXPECT_NEAR(f(1.0), 1.0, 1e-12);
    }
    // An unknown name logs a line, so an empty log confirms that no built-in fell back to linear.
    EXPECT_TRUE(log.lines.empty());
}

struct MidCase {
    const char* name;
    double ratio;
    double expected;
};

TEST(Transitions, MidValues) {
    const MidCase cases[] = {
        {"linear", 0.3, 0.3},
        {"easeIn", 0.5, 0.125},
        {"easeOut", 0.5, 0.875},
        {"easeInOut", 0.25, 0.0625},
        {"easeInOut", 0.5, 0.5},
        {"easeOutIn", 0.25, 0.4375},
        {"easeInBack", 0.5, -0.0876975},
        {"easeOutBack", 0.5, 1.0876975},
        {"easeOutBack", 0.6, 1.09935168},
        {"easeInElastic", 0.5, -0.015625},
        {"easeOutElastic", 0.5, 1.015625},
        {"easeOutBounce", 0.5, 0.765625},
        {"easeInBounce", 0.5, 0.234375},
        {"easeOutBounce", 0.2, 0.3025},
        {"easeInOutBounce", 0.75, 0.8828125},
    };
    // The combined curves run two halves at double speed and half height: easeInOutBounce at 0.75
    // is 0.5 plus half of easeOutBounce at 0.5, 0.5 + 0.3828125. Values outside 0 to 1 are correct
    // for the back and elastic curves.
    for (const MidCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.ratio));
        EXPECT_NEAR(Transitions::getTransition(c.name)(c.ratio), c.expected, 1e-6);
    }
}

TEST(Transitions, UnknownNameIsLinearAndLoggedOnce) {
    anim_test::LogCapture log;
    auto f = Transitions::getTransition("easeSideways");
    EXPECT_DOUBLE_EQ(f(0.3), 0.3);
    // Asked again for the log count alone: tweens may request the same bad name many times without
    // flooding the log.
    Transitions::getTransition("easeSideways");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("easeSideways"), std::string::npos);
    // Falling back does not register the name.
    EXPECT_FALSE(Transitions::hasTransition("easeSideways"));
}

TEST(Transitions, CustomCurvesRegisterAndResetRemovesThem) {
    anim_test::LogCapture log;
    Transitions::registerTransition("square", [](double r) { return r * r; });
    EXPECT_DOUBLE_EQ(Transitions::getTransition("square")(0.5), 0.25);
    Transitions::registerTransition("linear", [](double) { return 0.0; });   // a built-in can be replaced
    EXPECT_DOUBLE_EQ(Transitions::getTransition("linear")(0.5), 0.0);
    // Reset has to drop added names and also restore the replaced "linear", or later tests would
    // get a curve stuck at 0.
    Transitions::reset();
    EXPECT_FALSE(Transitions::hasTransition("square"));
    EXPECT_DOUBLE_EQ(Transitions::getTransition("linear")(0.5), 0.5);
}

} // namespace
