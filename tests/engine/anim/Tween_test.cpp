/*
 * Checks a single tween: how elapsed time becomes a property value, when its callbacks fire and
 * how it ends. Time first runs through the delay, then through the runs and the pauses between
 * them, and what one phase leaves of a step carries into the next. Tests of timing advance the
 * tween directly; those about removal, a lost target or a restart go through a Juggler, since they
 * check whether it keeps the tween.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Juggler.h"
#include "engine/anim/Tween.h"
#include "FakeTarget.h"

using anim_test::FakeTarget;
using anim_test::LogCapture;
using engine::Tween;

namespace {

TEST(Tween, StartValueIsTakenWhenTheDelayEnds) {
    FakeTarget t{{"x", 0}};
    Tween tw(&t, 1.0);
    tw.animate("x", 100);
    tw.setDelay(0.5);
    tw.advanceTime(0.25);
    EXPECT_DOUBLE_EQ(t["x"], 0);
    // Time inside the delay is negative: 0.25 of 0.5 has passed, so 0.25 is left.
    EXPECT_DOUBLE_EQ(tw.currentTime(), -0.25);
    t["x"] = 10;   // moved by someone else while the tween waits
    tw.advanceTime(0.75);   // 0.5 into the run
    // The start value is the 10 found when the delay ended, so halfway is 10 + 0.5 * 90. Reading
    // it at creation would give 50.
    EXPECT_DOUBLE_EQ(t["x"], 55);
    EXPECT_DOUBLE_EQ(tw.progress(), 0.5);
    EXPECT_FALSE(tw.isComplete());
    tw.advanceTime(5.0);
    EXPECT_DOUBLE_EQ(t["x"], 100);
    EXPECT_TRUE(tw.isComplete());
    // The surplus of the large step is dropped: time stops at the duration.
    EXPECT_DOUBLE_EQ(tw.currentTime(), 1.0);
}

struct RepeatCase {
    const char* label;
    int repeatCount;
    bool reverse;
    double repeatDelay;
    std::vector<double> steps;
    std::vector<double> expectedX;   // after each step
    bool complete;
};

TEST(Tween, RepeatReverseAndRepeatDelay) {
    const RepeatCase cases[] = {
        {"plain repeat", 2, false, 0.0, {1.0, 0.5, 0.5}, {100, 50, 100}, true},
        {"reverse runs back", 2, true, 0.0, {1.0, 0.5, 0.5}, {100, 50, 0}, true},
        {"carry into next run", 3, true, 0.0, {2.25}, {25}, false},
        {"pause between runs", 2, false, 0.5, {1.0, 0.25, 0.5}, {100, 100, 25}, false},
        {"forever", 0, true, 0.0, {10.5, 1.0}, {50, 50}, false},
    };
    // With reverse, even runs go from 100 back to 0. A step of 10.5 ends halfway through run
    // eleven, and 1.0 more ends halfway through run twelve, so both read 50. In "pause between
    // runs" the last 0.5 spends 0.25 on the rest of the pause and 0.25 on the second run, giving
    // 25.
    for (const RepeatCase& c : cases) {
        SCOPED_TRACE(c.label);
        FakeTarget t{{"x", 0}};
        Tween tw(&t, 1.0);
        tw.animate("x", 100);
        tw.setRepeatCount(c.repeatCount);
        tw.setReverse(c.reverse);
        tw.setRepeatDelay(c.repeatDelay);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            tw.advanceTime(c.steps[i]);
            EXPECT_DOUBLE_EQ(t["x"], c.expectedX[i]) << "after step " << i;
        }
        EXPECT_EQ(tw.isComplete(), c.complete);
    }
}

TEST(Tween, ColourMovesPerChannelWithoutSpilling) {
    FakeTarget t{{"color", 0xFF0000}, {"textColor", 0xFF0000F0}};
    Tween tw(&t, 1.0);
    tw.animate("color", 0x0000FF);
    tw.advanceTime(0.5);
    // Red falls and blue rises to 127.5, each rounded to 0x80. Interpolating the whole number
    // instead would carry half of red's lowest bit into green.
    EXPECT_DOUBLE_EQ(t["color"], double(0x800080));

    // An overshooting curve pushes blue past 255: it stays 255 and the alpha byte is untouched.
    Tween back(&t, 1.0, "easeOutBack");
    back.animate("textColor", 0xFF0000FF);
    back.advanceTime(0.6);
    // Blue goes from 240 towards 255 with a factor of about 1.099, so it would reach 256.5;
    // without the clamp that would carry into the next channel.
    EXPECT_DOUBLE_EQ(t["textColor"], double(0xFF0000FFu));
    back.advanceTime(0.4);
    EXPECT_DOUBLE_EQ(t["textColor"], double(0xFF0000FFu));
}

TEST(Tween, RoundToInt) {
    FakeTarget t{{"x", 0}};
    Tween tw(&t, 1.0);
    tw.animate("x", 10);
    tw.setRoundToInt(true);
    tw.advanceTime(0.25);
    EXPECT_DOUBLE_EQ(t["x"], 3);   // 2.5 rounds up
    tw.advanceTime(0.08);
    // Progress is kept unrounded: 0.33 of 10 is 3.3, written as 3. Rounding affects the written
    // value and not the next step's start.
    EXPECT_DOUBLE_EQ(t["x"], 3);
}

TEST(Tween, CallbackOrder) {
    FakeTarget t{{"alpha", 0}};
    std::vector<std::string> seen;
    Tween tw(&t, 1.0);
    tw.fadeTo(1);
    tw.setRepeatCount(2);
    tw.setDelay(0.25);
    tw.setOnStart([&] { seen.push_back("start"); });
    tw.setOnUpdate([&] { seen.push_back("update"); });
    tw.setOnRepeat([&] { seen.push_back("repeat"); });
    tw.setOnComplete([&] { seen.push_back("complete"); });
    tw.advanceTime(0.125);   // inside the delay: nothing
    // The first 0.125 ends the delay and the rest brings the run to its half: start, then update.
    // The next step ends run one with update and repeat; the one after ends the tween with update
    // and complete.
    tw.advanceTime(0.625);
    tw.advanceTime(0.5);
    tw.advanceTime(1.0);
    tw.advanceTime(1.0);    // complete: nothing more
    const std::vector<std::string> expected{"start", "update", "update", "repeat", "update", "complete"};
    EXPECT_EQ(seen, expected);
}

TEST(Tween, LastEndValueWinsAndUnknownPropertiesAreSkipped) {
    LogCapture log;
    FakeTarget t{{"x", 0}, {"y", 0}};
    Tween tw(&t, 1.0);
    tw.moveTo(50, 20);
    tw.animate("x", 10);
    tw.animate("wobble", 3);
    EXPECT_DOUBLE_EQ(tw.getEndValue("x"), 10);
    // NaN marks a property this tween does not animate, since any ordinary number could be a real
    // end value.
    EXPECT_TRUE(std::isnan(tw.getEndValue("scaleX")));
    tw.advanceTime(1.0);
    tw.advanceTime(1.0);
    EXPECT_DOUBLE_EQ(t["x"], 10);
    EXPECT_DOUBLE_EQ(t["y"], 20);
    // "wobble" is reported once although the tween is advanced twice, and it does not stop x and y
    // from arriving.
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(Tween, GetterSetterPairsAreKeyed) {
    double value = 1.0;
    int owner = 0;
    // owner is never written: its address is the key by which the juggler finds a tween built from
    // a getter and a setter.
    auto tw = std::make_shared<Tween>(&owner, 2.0);
    tw->animate([&] { return value; }, [&](double v) { value = v; }, 5.0);
    engine::Juggler j;
    j.add(tw);
    j.advanceTime(1.0);
    EXPECT_DOUBLE_EQ(value, 3.0);
    EXPECT_TRUE(j.containsTweens(&owner));
    j.removeTweens(&owner);
    EXPECT_FALSE(j.contains(tw.get()));
    j.advanceTime(1.0);
    EXPECT_DOUBLE_EQ(value, 3.0);
}

TEST(Tween, DestroyedTargetEndsTheTweenWithoutItsNext) {
    auto t = std::make_unique<FakeTarget>(std::initializer_list<std::pair<const std::string, double>>{{"x", 0}});
    engine::Juggler j;
    bool completed = false;
    auto next = std::make_shared<Tween>(t.get(), 1.0);
    auto tw = std::make_shared<Tween>(t.get(), 1.0);
    tw->animate("x", 10);
    tw->setNextTween(next);
    tw->setOnComplete([&] { completed = true; });
    j.add(tw);
    j.advanceTime(0.5);
    // Destroys the target while the tween is half done; the tween must notice this before it
    // touches the old address again.
    t.reset();
    j.advanceTime(0.5);
    EXPECT_TRUE(tw->targetLost());
    EXPECT_FALSE(tw->isComplete());
    EXPECT_FALSE(completed);
    // Losing the target is not completion: onComplete stays silent, next is not added, and the
    // juggler lets the tween go.
    EXPECT_EQ(j.numObjects(), 0u);
}

TEST(Tween, ResetInsideOnCompleteRunsAgain) {
    FakeTarget t{{"x", 0}};
    engine::Juggler j;
    auto tw = std::make_shared<Tween>(&t, 1.0);
    Tween* raw = tw.get();
    int runs = 0;
    // A named std::function, because the callback has to pass itself on when it sets up the second
    // run.
    std::function<void()> restart = [&] {
        // Ends the chain at the second completion; otherwise the tween would restart each time it
        // finished.
        if (++runs == 2) return;
        raw->reset(&t, 1.0);
        raw->animate("x", 0);
        raw->setOnComplete(restart);
    };
    tw->animate("x", 10);
    tw->setOnComplete(restart);
    j.add(tw);
    j.advanceTime(1.5);   // completes; the extra half second is not carried into the restart
    EXPECT_DOUBLE_EQ(t["x"], 10);
    // The tween was complete when its callback began, so the juggler has to look at its state
    // after the callback to keep it.
    EXPECT_TRUE(j.contains(raw));
    j.advanceTime(0.5);
    // The second run starts from the 10 reached before and goes to 0, so its half is 5.
    EXPECT_DOUBLE_EQ(t["x"], 5);
    j.advanceTime(0.5);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(j.contains(raw));
}

} // namespace
