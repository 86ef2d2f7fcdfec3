/*
 * Drives a StickControl through simulated touches on a small stage and through direct calls, then
 * checks what it publishes into a PlayerControls record. The fixture owns that record and passes
 * its address to the stick in a Links struct, together with two callbacks that stand for the warp
 * state. A touch goes from the Hud's processor to a listener on the engine area, which turns it
 * into SetStart, Update or End. The stick takes its images from a shared atlas, so the fixture
 * fills GameAtlases before each test body and empties it afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchEvent.h"
#include "engine/input/TouchProcessor.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "support/GlFixture.h"
#include "system/PlayerControls.h"
#include "system/StickControl.h"
#include "base/GameAtlases.h"

using namespace engine;

namespace {

constexpr double PI = 3.141592653589793;

class StickControlTest : public testing_support::GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        links_.controls = &controls_;
        auto atlas = std::make_shared<TextureAtlas>(Texture::fromColor(32, 16, 0xFFFFFFFF));
        // The regions do not overlap, and their sizes give the pivots tested below: 16 / 2 = 8 for
        // the base and 8 / 2 = 4 for the knob. "stick_bg" is added before "stick", so insertion
        // order differs from name order.
        atlas->addRegion("stick_bg", Rectangle(16, 0, 16, 16));
        atlas->addRegion("stick", Rectangle(0, 0, 8, 8));
        atlas->addRegion("button", Rectangle(0, 8, 8, 8));
        GameAtlases::VECTOR_SPRITES = atlas;
        // Both callbacks capture the fixture, so a test can change warpOut_ after the links have
        // been copied into a stick and the stick still sees the new value.
        links_.isWarpOut = [this] { return warpOut_; };
        // Clearing the flag as well as recording the call ends the departure, so a test must set
        // warpOut_ again before it can expect a second stop.
        links_.stopWarp = [this](bool emergency) {
            stops_.push_back(emergency);
            warpOut_ = false;
        };
    }
    // The atlas is dropped before the base teardown, the reverse of the order in SetUp, so its
    // texture does not outlive the GL fixture through this global.
    void TearDown() override {
        GameAtlases::VECTOR_SPRITES.reset();
        GlFixture::TearDown();
    }
    PlayerControls controls_;
    StickControl::Links links_;
    bool warpOut_ = false;
    // One entry per stopWarp call, holding the emergency argument it was given.
    std::vector<bool> stops_;
};

// The HUD's part, reduced: a touch beginning on the left engine area starts the
// stick there; that touch's moves and end drive it.
struct Hud {
    // Must stay declared before touches, whose initializer uses stage.get(); members are
    // initialized in declaration order.
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 300);
    // This pointer and stick do not own their objects. The stage's child list keeps them alive, so
    // they dangle once the child is removed.
    Quad* engineArea;
    StickControl* stick;
    TouchProcessor touches{stage.get()};

    explicit Hud(const StickControl::Links& links) {
        engineArea = stage->addChild(std::make_shared<Quad>(200, 300));
        stick = stage->addChild(std::make_shared<StickControl>(links));
        stick->initialX = 60;
        stick->initialY = 240;
        stick->setPosition(60, 240);
        // The listener captures this Hud by address, so a Hud must stay where it was constructed.
        engineArea->addEventListener(EventType::TOUCH, this, [this](Event& e) {
            auto& te = static_cast<TouchEvent&>(e);
            for (const Touch* t : te.getTouches(engineArea)) {
                Point at = t->getLocation(stage.get());
                // Began is tested before the id, because SetStart is what gives the stick its
                // touch id. Later phases from another finger fail the id test and are skipped. The
                // 30 is the radius that full deflection is measured against.
                if (t->phase == TouchPhase::Began) stick->SetStart(at.x, at.y, 30, t->id);
                else if (t->id != stick->touchID) continue;
                else if (t->phase == TouchPhase::Moved) stick->Update(at.x, at.y);
                else if (t->phase == TouchPhase::Ended) stick->End();
            }
        });
    }
    // The fixed id 3 makes successive calls one continuous touch. Queued touches are handled in
    // advanceTime, so the results can be checked as soon as feed returns.
    void feed(TouchPhase phase, double x, double y) {
        touches.enqueue(3, phase, x, y);
        touches.advanceTime(1.0 / 60);
    }
};

TEST_F(StickControlTest, ImagesComeFromTheAtlasCentredAtHalfScale) {
    StickControl stick(links_);
    ASSERT_EQ(stick.numChildren(), 2);
    EXPECT_EQ(stick.getChildAt(0), stick.img_startPoint) << "the base is under the knob";
    EXPECT_EQ(stick.getChildAt(1), stick.img_stick);
    // Names in order: "stick" is the first beginning with "stick", the base is "stick_bg".
    EXPECT_EQ(stick.img_stick->pivotX(), 4);
    EXPECT_EQ(stick.img_startPoint->pivotX(), 8);
    EXPECT_EQ(stick.img_stick->scale(), 0.5);
    EXPECT_FALSE(stick.touchable());
    EXPECT_DOUBLE_EQ(stick.alpha(), 0.2);
}

TEST_F(StickControlTest, MissingArtIsLoggedNotFatal) {
    std::vector<std::string> errors;
    // The sink refers to a local vector, so Log::reset has to run before this test returns.
    Log::setSink([&](LogLevel l, std::string_view m) { if (l == LogLevel::Error) errors.emplace_back(m); });
    GameAtlases::VECTOR_SPRITES.reset();
    auto stick = std::make_shared<StickControl>(links_);
    stick->SetStart(10, 10, 30, 1);
    // 30 to the right of the start at radius 30 is full deflection, so the input is still
    // published when there are no images to move.
    stick->Update(40, 10);
    EXPECT_EQ(controls_.stickR, 1);
    stick->End();
    EXPECT_FALSE(errors.empty());
    Log::reset();
}

TEST_F(StickControlTest, TouchesDriveThePublishedInput) {
    Hud hud(links_);
    hud.feed(TouchPhase::Began, 100, 200);
    EXPECT_TRUE(hud.stick->active);
    EXPECT_EQ(hud.stick->x(), 100);
    EXPECT_EQ(hud.stick->y(), 200);
    EXPECT_DOUBLE_EQ(hud.stick->alpha(), 0.4);

    // Each row gives a touch position and the expected result relative to the start (100, 200).
    // For x = 115 the offset is 15, and 15 / 30 = 0.5. For x = 160 it is 60, twice the radius, so
    // R is held at 1 and the knob at 30. Y grows downwards, so straight down is PI / 2 and
    // straight up 3 * PI / 2.
    struct Move {
        double x, y;
        double X, Y, R, Angle, knobX, knobY;
    } moves[] = {
        {115, 200, 0.5, 0, 0.5, 2 * PI, 15, 0},   // straight right is 2PI, not 0
        {100, 215, 0, 0.5, 0.5, PI / 2, 0, 15},
        {160, 200, 1, 0, 1, 2 * PI, 30, 0},       // clamped to the rim
        {100, 140, 0, -1, 1, 3 * PI / 2, 0, -30},
        {100, 200, 0, 0, 0, PI, 0, 0},            // no deflection: PI
    };
    for (const Move& m : moves) {
        hud.feed(TouchPhase::Moved, m.x, m.y);
        SCOPED_TRACE(std::to_string(m.x) + "," + std::to_string(m.y));
        EXPECT_NEAR(controls_.stickX, m.X, 1e-12);
        EXPECT_NEAR(controls_.stickY, m.Y, 1e-12);
        EXPECT_NEAR(controls_.stickR, m.R, 1e-12);
        EXPECT_DOUBLE_EQ(controls_.stickAngle, m.Angle);
        EXPECT_NEAR(hud.stick->img_stick->x(), m.knobX, 1e-9);
        EXPECT_NEAR(hud.stick->img_stick->y(), m.knobY, 1e-9);
    }
    hud.feed(TouchPhase::Moved, 90, 190);  // up and to the left
    // The offset is (-10, -10), an angle of 5 * PI / 4, which lies between straight left and
    // straight up.
    EXPECT_GT(controls_.stickAngle, PI);
    EXPECT_LT(controls_.stickAngle, 3 * PI / 2);
    const double lastAngle = controls_.stickAngle;

    hud.feed(TouchPhase::Ended, 90, 190);
    EXPECT_EQ(controls_.stickR, 0);
    EXPECT_EQ(controls_.stickX, 0);
    EXPECT_EQ(controls_.stickY, 0);
    EXPECT_EQ(controls_.stickAngle, lastAngle) << "the angle stays: flight code tests R first";
    EXPECT_FALSE(hud.stick->active);
    EXPECT_EQ(hud.stick->x(), 60);
    EXPECT_EQ(hud.stick->y(), 240);
    EXPECT_EQ(hud.stick->img_stick->x(), 0);
    EXPECT_DOUBLE_EQ(hud.stick->alpha(), 0.2);

    // After the end, a stray move only clears the input.
    controls_.stickAngle = 1;
    // The angle was set to 1 to prove that it is overwritten. An inactive stick writes 0 here,
    // whereas an active one without deflection writes PI.
    hud.stick->Update(150, 150);
    EXPECT_EQ(controls_.stickAngle, 0);
    EXPECT_EQ(controls_.stickR, 0);
}

TEST_F(StickControlTest, FireAreaHoldsAllowAttack) {
    Hud hud(links_);
    // This area covers x 300 to 400 and the engine area x 0 to 200, so touch 7 and the steering
    // touch 3 have different targets.
    Quad* fireArea = hud.stage->addChild(std::make_shared<Quad>(100, 100));
    fireArea->setPosition(300, 200);
    fireArea->addEventListener(EventType::TOUCH, this, [&](Event& e) {
        const Touch* t = static_cast<TouchEvent&>(e).getTouch(fireArea);
        if (t && t->phase == TouchPhase::Began) controls_.fire = true;
        if (t && t->phase == TouchPhase::Ended) controls_.fire = false;
    });
    hud.touches.enqueue(7, TouchPhase::Began, 350, 250);
    hud.touches.advanceTime(0.016);
    EXPECT_TRUE(controls_.fire);
    hud.feed(TouchPhase::Began, 100, 100);  // steering meanwhile does not touch it
    hud.feed(TouchPhase::Moved, 120, 100);
    EXPECT_TRUE(controls_.fire);
    hud.touches.enqueue(7, TouchPhase::Ended, 350, 250);
    hud.touches.advanceTime(0.016);
    EXPECT_FALSE(controls_.fire);
}

TEST_F(StickControlTest, InjectedPadPositionIsNotClamped) {
    // Unlike Update, which holds R at 1, InjectPos publishes the full length of (1, 1), about
    // 1.414, so readers of stickR can meet values above 1.
    StickControl::InjectPos(links_, 1, 1);
    EXPECT_DOUBLE_EQ(controls_.stickR, std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(controls_.stickAngle, PI / 4);
    EXPECT_EQ(controls_.stickX, 1);
    StickControl::InjectPos(links_, 0, 0);
    EXPECT_EQ(controls_.stickR, 0);
    EXPECT_EQ(controls_.stickAngle, PI);
}

TEST_F(StickControlTest, DeflectionStopsAWarpDeparture) {
    warpOut_ = true;
    StickControl::InjectPos(links_, 0, 0);
    EXPECT_TRUE(stops_.empty()) << "no deflection, no stop";
    StickControl::InjectPos(links_, 0.3, 0);
    EXPECT_EQ(stops_, std::vector<bool>{true});

    // The stop above cleared the flag, so the departure is started again. From here the count
    // stays at 1 without deflection, rises to 2 on the first real one, and stays there because
    // that stop ended the departure.
    warpOut_ = true;
    StickControl stick(links_);
    stick.SetStart(0, 0, 30, 1);
    stick.Update(0, 0);
    EXPECT_EQ(stops_.size(), 1u);
    stick.Update(5, 0);
    EXPECT_EQ(stops_.size(), 2u);
    stick.Update(10, 0);
    EXPECT_EQ(stops_.size(), 2u) << "only while the departure is under way";
}

// Without a record handed in, the stick moves and steers nothing, even during a warp departure.
TEST_F(StickControlTest, AnUnlinkedStickSteersNothing) {
    warpOut_ = true;
    StickControl loose;
    loose.SetStart(0, 0, 30, 1);
    loose.Update(30, 0);
    EXPECT_EQ(loose.img_stick->x(), 30);
    StickControl::InjectPos(StickControl::Links{}, 1, 0);
    EXPECT_EQ(controls_.stickR, 0);
    EXPECT_TRUE(stops_.empty());
}

TEST_F(StickControlTest, DestroyTakesItOffItsParent) {
    Hud hud(links_);
    // A weak pointer watches the stick without keeping it alive, so it expires only if Destroy
    // releases the last owner. The one remaining child is the engine area, and hud.stick must not
    // be used afterwards.
    std::weak_ptr<DisplayObject> watch = hud.stage->getChildPtr(hud.stick);
    hud.stick->Destroy();
    EXPECT_EQ(hud.stage->numChildren(), 1);
    EXPECT_TRUE(watch.expired());
}

} // namespace
