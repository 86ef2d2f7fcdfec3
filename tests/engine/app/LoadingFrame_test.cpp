#include <gtest/gtest.h>

#include <memory>

#include "engine/app/Application.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/rendering/Painter.h"
#include "engine/textures/Bitmap.h"
#include "support/GlFixture.h"

namespace {

// A loading frame inside a long step shows the one object asked for and
// nothing else of a frame runs: the step goes on where it was.
class LoadingFrame : public testing_support::GlFixture {};

struct CountedQuad : engine::Quad {
    using engine::Quad::Quad;
    void render(engine::Painter& painter) override {
        ++renders;
        engine::Quad::render(painter);
    }
    int renders = 0;
};

TEST_F(LoadingFrame, ShowsOnlyItsObjectAndLeavesTheFrameAsItWas) {
    auto* page = stage().addChild(std::make_shared<CountedQuad>(kWidth, kHeight, 0x0000FF));
    auto* world = stage().addChild(std::make_shared<CountedQuad>(kWidth, kHeight, 0xFF0000));
    int enterFrames = 0, hooks = 0, heard = 0;
    world->addEventListener(engine::EventType::ENTER_FRAME, this, [&](engine::Event&) { ++enterFrames; });
    const int observer = app().addLoadingFrameObserver([&] { ++heard; });
    // The long step: a frame hook that shows the page twice in the middle of its work.
    bool loading = true;
    const int hook = app().addFrameHook([&](double) {
        ++hooks;
        if (!loading) return;
        loading = false;
        app().presentLoadingFrame(*page);
        app().presentLoadingFrame(*page);
    });
    const long frames = app().frameCount();
    app().step();
    EXPECT_EQ(app().frameCount(), frames + 1);
    EXPECT_EQ(app().loadingFrameCount(), 2);
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(enterFrames, 1);
    EXPECT_EQ(hooks, 1);
    // The page alone was drawn in them, though the world lies over it; the step's own frame draws both.
    EXPECT_EQ(page->renders, 3);
    EXPECT_EQ(world->renders, 1);
    EXPECT_TRUE(testing_support::colorNear(app().screenshot().getPixel32(kWidth / 2, kHeight / 2), 0xFFFF0000));
    // In a step that does not paint, nothing is painted: the observers hear of it all the same.
    loading = true;
    page->renders = 0;
    app().step(false);
    EXPECT_EQ(app().loadingFrameCount(), 4);
    EXPECT_EQ(heard, 4);
    EXPECT_EQ(page->renders, 0);
    EXPECT_EQ(app().paintedFrameCount(), frames + 1);
    app().removeLoadingFrameObserver(observer);
    app().removeFrameHook(hook);
    loading = true;
    app().step();
    EXPECT_EQ(heard, 4);
    world->removeListenersOf(this);
    stage().removeChild(world, true);
    stage().removeChild(page, true);
}

} // namespace
