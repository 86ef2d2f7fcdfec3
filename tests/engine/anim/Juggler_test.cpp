/*
 * Drives a juggler by hand with fixed time steps and checks what its tweens, delayed calls and
 * nested jugglers have done after each step. Most of the risk lies in callbacks that change the
 * juggler while it is walking its objects, so many tests add, remove or purge from inside an
 * advance. Probe records how often it was advanced; FakeTarget shows what a tween wrote. Steps are
 * mostly binary fractions, which keeps sums of times exact.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/DelayedCall.h"
#include "engine/anim/Juggler.h"
#include "engine/anim/Tween.h"
#include "FakeTarget.h"

using anim_test::FakeTarget;
using engine::DelayedCall;
using engine::Juggler;
using engine::Tween;

namespace {

// Counts its advances; optionally runs something inside one.
class Probe : public engine::IAnimatable {
public:
    void advanceTime(double) override {
        // Counted before the action runs, so an advance in which the object removes itself still
        // shows.
        ++advances;
        if (auto a = action) a();   // a copy: the action may replace itself
    }
    int advances = 0;
    std::function<void()> action;
};

TEST(Juggler, IdsAddRemoveContains) {
    Juggler j;
    auto a = std::make_shared<Probe>();
    auto b = std::make_shared<Probe>();
    uint32_t ia = j.add(a);
    uint32_t ib = j.add(b);
    EXPECT_NE(ia, 0u);
    EXPECT_NE(ia, ib);
    EXPECT_EQ(j.add(a), ia);   // already here
    EXPECT_EQ(j.add(nullptr), 0u);
    EXPECT_TRUE(j.containsID(ib));
    // Removal returns the id of what was removed; 0 means that nothing was found, which is why no
    // object may get id 0.
    EXPECT_EQ(j.removeByID(ib), ib);
    EXPECT_FALSE(j.contains(b.get()));
    EXPECT_EQ(j.remove(b.get()), 0u);
    EXPECT_EQ(j.remove(a.get()), ia);
    EXPECT_EQ(j.numObjects(), 0u);
}

TEST(Juggler, TweenConvenienceAndNextTween) {
    FakeTarget t{{"x", 0}, {"alpha", 1}};
    Juggler j;
    auto next = std::make_shared<Tween>(&t, 1.0);
    next->fadeTo(0);
    bool done = false;
    j.tween(&t, 1.0, {{"x", 100}},
            {.transition = "easeIn", .delay = 0.5, .onComplete = [&] { done = true; }, .nextTween = next});
    j.advanceTime(1.0);
    // Half of the step is used up by the delay, leaving 0.5 of the run: easeIn gives 0.5 cubed,
    // 0.125, of the way to 100.
    EXPECT_DOUBLE_EQ(t["x"], 12.5);
    j.advanceTime(1.0);   // completes; the next tween is added but not advanced in this pass
    EXPECT_TRUE(done);
    EXPECT_DOUBLE_EQ(t["x"], 100);
    EXPECT_TRUE(j.contains(next.get()));
    EXPECT_DOUBLE_EQ(t["alpha"], 1);
    j.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(t["alpha"], 0.5);
    EXPECT_DOUBLE_EQ(j.elapsedTime(), 2.5);
}

TEST(Juggler, RemoveTweensDuringAdvance) {
    FakeTarget a{{"x", 0}};
    FakeTarget b{{"x", 0}};
    Juggler j;
    // The first tween removes every tween of both targets, its own included.
    j.tween(&a, 1.0, {{"x", 10}}, {.onUpdate = [&] {
                // By now a has been written for this step, so it reads 5 below. b has not had its
                // turn, and its removal keeps it at 0.
                j.removeTweens(&b);
                j.removeTweens(&a);
            }});
    j.tween(&b, 1.0, {{"x", 10}});
    j.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(a["x"], 5);
    EXPECT_DOUBLE_EQ(b["x"], 0);
    EXPECT_FALSE(j.containsTweens(&a));
    EXPECT_FALSE(j.containsTweens(&b));
    EXPECT_EQ(j.numObjects(), 0u);
}

TEST(Juggler, ReentrantChangesDuringAdvance) {
    Juggler j;
    auto first = std::make_shared<Probe>();
    auto second = std::make_shared<Probe>();
    auto third = std::make_shared<Probe>();
    auto late = std::make_shared<Probe>();
    j.add(first);
    j.add(second);
    j.add(third);

    // Removing an object still waiting in this pass skips it; an object added
    // now waits for the next pass; removing oneself is safe.
    first->action = [&] {
        j.remove(second.get());
        j.add(late);
        j.remove(first.get());
        // Assigning to action destroys the stored function while its body is running; Probe runs a
        // copy, so the captures stay valid.
        first->action = nullptr;
    };
    j.advanceTime(0.1);
    EXPECT_EQ(first->advances, 1);
    EXPECT_EQ(second->advances, 0);
    EXPECT_EQ(third->advances, 1);
    EXPECT_EQ(late->advances, 0);
    // What remains is third and late.
    EXPECT_EQ(j.numObjects(), 2u);

    // Purging from inside stops the rest of the pass.
    third->action = [&] { j.purge(); };
    // third comes before late in this pass, so the purge has to keep late from being advanced even
    // though it was waiting its turn.
    j.advanceTime(0.1);
    EXPECT_EQ(third->advances, 2);
    EXPECT_EQ(late->advances, 0);
    EXPECT_EQ(j.numObjects(), 0u);
    j.advanceTime(0.1);
    EXPECT_EQ(third->advances, 2);
}

TEST(Juggler, ObjectRemovingItselfLivesUntilItsAdvanceEnds) {
    Juggler j;
    std::weak_ptr<Probe> watch;
    {
        auto p = std::make_shared<Probe>();
        watch = p;
        // Captures a raw pointer on purpose: a shared_ptr held by the object's own action would be
        // a cycle, and watch would never expire.
        p->action = [&j, raw = p.get()] { j.remove(raw); };   // drops the last owner mid-advance
        j.add(p);
    }
    j.advanceTime(0.1);
    EXPECT_TRUE(watch.expired());
}

TEST(Juggler, NestedJugglerWithTimeScale) {
    FakeTarget t{{"x", 0}};
    Juggler outer;
    auto inner = std::make_shared<Juggler>();
    inner->setTimeScale(2.0);
    inner->tween(&t, 1.0, {{"x", 10}});
    outer.add(inner);
    // Adding an object again returns its existing id, so it is not advanced twice per step.
    EXPECT_EQ(outer.add(inner), outer.add(inner));
    outer.advanceTime(0.25);
    // The outer step of 0.25 becomes 0.5 inside at scale 2, half of the way to 10. Each juggler's
    // elapsed time is in its own scale.
    EXPECT_DOUBLE_EQ(t["x"], 5);
    EXPECT_DOUBLE_EQ(inner->elapsedTime(), 0.5);
    EXPECT_DOUBLE_EQ(outer.elapsedTime(), 0.25);

    inner->setTimeScale(0.0);   // paused: even a call due now waits
    int calls = 0;
    inner->delayCall([&] { ++calls; }, 0.0);
    outer.advanceTime(0.25);
    EXPECT_DOUBLE_EQ(t["x"], 5);
    EXPECT_EQ(calls, 0);

    anim_test::LogCapture log;
    // A juggler holding itself would advance without end; the attempt gives id 0 and one log line.
    EXPECT_EQ(inner->add(inner), 0u);   // never inside itself
    EXPECT_EQ(log.lines.size(), 1u);
}

struct CallCase {
    const char* label;
    double interval;
    int repeatCount;   // 1 = delayCall
    std::vector<double> steps;
    int expectedCalls;
    bool stillThere;
};

TEST(Juggler, DelayedAndRepeatedCallCounts) {
    const CallCase cases[] = {
        {"once, not before its time", 0.5, 1, {0.25, 0.125}, 0, true},
        {"once", 0.5, 1, {0.25, 0.25, 1.0}, 1, false},
        {"three in one big step", 0.125, 3, {1.0, 1.0}, 3, false},
        {"three over steps", 0.25, 3, {0.25, 0.25, 0.125}, 2, true},
        {"forever", 0.25, 0, {1.0, 0.5}, 6, true},
        {"no interval: one call per advance", 0.0, 0, {0.1, 0.1, 0.1}, 3, true},
    };
    for (const CallCase& c : cases) {
        SCOPED_TRACE(c.label);
        Juggler j;
        int calls = 0;
        uint32_t id = c.repeatCount == 1 ? j.delayCall([&] { ++calls; }, c.interval)
                                         : j.repeatCall([&] { ++calls; }, c.interval, c.repeatCount);
        // A step longer than the interval makes several calls: "forever" gets 4 from 1.0 and 2
        // from 0.5. The repeat count caps this, so three calls come from a step with room for
        // eight, and the finished call leaves the juggler.
        for (double s : c.steps) j.advanceTime(s);
        EXPECT_EQ(calls, c.expectedCalls);
        EXPECT_EQ(j.containsID(id), c.stillThere);
    }
}

TEST(Juggler, RepeatedCallRemovingItself) {
    Juggler j;
    int calls = 0;
    uint32_t id = 0;
    // id is captured by reference because it gets its value after the lambda is made; a copy would
    // stay 0 and remove nothing.
    id = j.repeatCall([&] {
        if (++calls == 2) j.removeByID(id);
    }, 0.125);
    j.advanceTime(1.0);   // would be eight calls; the second removes it
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(j.numObjects(), 0u);
}

} // namespace
