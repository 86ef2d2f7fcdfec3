/*
 * Checks which display object lies under a point and how touches are delivered to it over
 * successive frames. The hit tests ask the stage directly, while the touch tests queue finger
 * events on a TouchProcessor and call advanceTime to have them dispatched to listeners. A touch
 * takes its target when it begins and keeps it after the finger moves elsewhere. All tests share
 * the same small scene, built afresh for each.
 */
#include <gtest/gtest.h>

#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchEvent.h"
#include "engine/input/TouchProcessor.h"

using namespace engine;

namespace {
// In stage points the front quad covers 10 to 60 and the back quad 10 to 110 on both axes. The raw
// pointers own nothing: the containers keep the objects alive, so a pointer is stale once its
// object is removed and freed.
struct Scene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(200, 200);
    Sprite* group;
    Quad* back;
    Quad* front;
    Scene() {
        group = stage->addChild(std::make_shared<Sprite>());
        back = group->addChild(std::make_shared<Quad>(100, 100));
        front = group->addChild(std::make_shared<Quad>(50, 50));
        group->setPosition(10, 10);
    }
};
} // namespace

TEST(HitTest, TopmostVisibleTouchableObjectWins) {
    Scene s;
    EXPECT_EQ(s.stage->hitTest({20, 20}), s.front);
    EXPECT_EQ(s.stage->hitTest({80, 80}), s.back);
    EXPECT_EQ(s.stage->hitTest({150, 150}), s.stage.get());   // the stage itself
    EXPECT_EQ(s.stage->hitTest({500, 500}), nullptr);         // off the stage

    s.front->setTouchable(false);
    EXPECT_EQ(s.stage->hitTest({20, 20}), s.back);
    s.back->setVisible(false);
    EXPECT_EQ(s.stage->hitTest({20, 20}), s.stage.get());
    s.back->setVisible(true);
    // The back quad is visible and touchable again here, so only the group's flag can send the hit
    // through to the stage.
    s.group->setTouchable(false);   // a container that is not touchable hides its children
    EXPECT_EQ(s.stage->hitTest({20, 20}), s.stage.get());
}

TEST(HitTest, FollowsTransforms) {
    Scene s;
    s.front->setPivotX(25);
    s.front->setPivotY(25);
    s.front->setPosition(60, 60);
    // Pivot and group offset put the centre at (70, 70). Unrotated, the quad would reach just 25
    // points from it, so the hit at 33 depends on the rotation.
    s.front->setRotation(M_PI / 4);
    // The diamond's tip reaches about 35 points from its centre along the axes.
    EXPECT_EQ(s.stage->hitTest({70 + 33, 70}), s.front);
    // Inside the diamond's bounding box but outside its edges: 30 + 30 exceeds 35, so a test
    // against the box alone would wrongly pick the front quad.
    EXPECT_EQ(s.stage->hitTest({70 + 30, 70 + 30}), s.back);
    s.front->setScaleX(-1);   // mirrored: still hit where it is
    EXPECT_EQ(s.stage->hitTest({70 - 33, 70}), s.front);
}

TEST(TouchProcessor, PhasesAndTargetsFollowTheFinger) {
    Scene s;
    TouchProcessor tp(s.stage.get());
    std::vector<TouchPhase> phases;
    std::vector<Point> local;
    int k = 0;
    s.front->addEventListener(EventType::TOUCH, &k, [&](Event& e) {
        auto& te = static_cast<TouchEvent&>(e);
        const Touch* t = te.getTouch(s.front);
        ASSERT_NE(t, nullptr);
        phases.push_back(t->phase);
        local.push_back(t->getLocation(s.front));
    });
    tp.enqueue(0, TouchPhase::Began, 20, 20);
    tp.advanceTime(0.016);
    tp.enqueue(0, TouchPhase::Moved, 150, 150);   // leaves the quad: keeps its target
    tp.advanceTime(0.016);
    // This finger also lands on the front quad, yet the listener still runs once per frame, and
    // getTouch gives the first finger, now Stationary because nothing new was queued for it.
    tp.enqueue(1, TouchPhase::Began, 15, 15);     // a second finger: first one is held
    tp.advanceTime(0.016);
    tp.enqueue(0, TouchPhase::Ended, 150, 150);
    tp.advanceTime(0.016);
    ASSERT_EQ(phases.size(), 4u);
    EXPECT_EQ(phases[0], TouchPhase::Began);
    EXPECT_EQ(phases[1], TouchPhase::Moved);
    EXPECT_EQ(phases[2], TouchPhase::Stationary);
    EXPECT_EQ(phases[3], TouchPhase::Ended);
    EXPECT_EQ(local[0], Point(10, 10));
    // Stage 150 less the group's offset of 10; the location may lie outside the 50-point quad.
    EXPECT_EQ(local[1], Point(140, 140));
}

TEST(TouchProcessor, TapCountAndQuickBeganEndedInOneFrame) {
    Scene s;
    TouchProcessor tp(s.stage.get());
    std::vector<std::pair<TouchPhase, int>> seen;
    int k = 0;
    s.back->addEventListener(EventType::TOUCH, &k, [&](Event& e) {
        auto& te = static_cast<TouchEvent&>(e);
        if (const Touch* t = te.getTouch(s.back)) seen.emplace_back(t->phase, t->tapCount);
    });
    // Both phases are queued before one advanceTime and must arrive as two events, or a quick tap
    // would be lost. The next Began, one point away, counts as the second tap.
    tp.enqueue(0, TouchPhase::Began, 80, 80);
    tp.enqueue(0, TouchPhase::Ended, 80, 80);
    tp.advanceTime(0.016);
    tp.enqueue(0, TouchPhase::Began, 81, 80);
    tp.advanceTime(0.1);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].first, TouchPhase::Began);
    EXPECT_EQ(seen[1].first, TouchPhase::Ended);
    EXPECT_EQ(seen[2].second, 2);
}

TEST(TouchProcessor, AFreedTargetHearsNothingMore) {
    Scene s;
    TouchProcessor tp(s.stage.get());
    int k = 0, heard = 0;
    s.front->addEventListener(EventType::TOUCH, &k, [&](Event&) { ++heard; });
    tp.enqueue(0, TouchPhase::Began, 20, 20);
    tp.advanceTime(0.016);
    EXPECT_EQ(heard, 1);
    s.front->removeFromParent(true);   // the container held the only reference
    s.front = nullptr;
    // The finger is still down when its target is gone, so both a further move and the cancelling
    // must cope with a touch whose object no longer exists.
    tp.enqueue(0, TouchPhase::Moved, 25, 25);
    tp.advanceTime(0.016);
    tp.cancelTouches();
    EXPECT_EQ(heard, 1);
}
