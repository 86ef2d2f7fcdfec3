#include <gtest/gtest.h>

#include <memory>

#include "engine/display/Quad.h"
#include "engine/rendering/Painter.h"
#include "engine/textures/Bitmap.h"
#include "support/GlFixture.h"

namespace {

// Frames drawn at a fraction of the window's pixels keep the stage's size in
// points; a screenshot is still drawn at full size.
class DrawScale : public testing_support::GlFixture {
protected:
    void TearDown() override {
        app().setDrawScale(1);
        GlFixture::TearDown();
    }
};

TEST_F(DrawScale, FramesSmallScreenshotsFullSize) {
    auto* quad = stage().addChild(std::make_shared<engine::Quad>(kWidth / 2.0, kHeight, 0xFF0000));
    app().setDrawScale(0.25);
    EXPECT_DOUBLE_EQ(app().drawScale(), 0.25);
    app().step();
    EXPECT_EQ(app().painter().pixelWidth(), kWidth / 4);
    EXPECT_EQ(stage().stageWidth(), kWidth);
    const engine::Bitmap shot = app().screenshot();
    ASSERT_EQ(shot.width(), kWidth);
    ASSERT_EQ(shot.height(), kHeight);
    EXPECT_TRUE(testing_support::colorNear(shot.getPixel32(kWidth / 2 - 2, kHeight - 2), 0xFFFF0000));
    EXPECT_TRUE(testing_support::colorNear(shot.getPixel32(kWidth / 2 + 2, 1), 0xFF000000));
    EXPECT_EQ(app().painter().pixelWidth(), kWidth / 4);  // back to small frames
    // Out-of-range scales are clamped.
    app().setDrawScale(0);
    EXPECT_DOUBLE_EQ(app().drawScale(), 0.05);
    app().setDrawScale(7);
    EXPECT_DOUBLE_EQ(app().drawScale(), 1);
    stage().removeChild(quad, true);
}

// A window that grows after the start (a drag of its edge) is drawn to its new
// edges, also without a display, at full and at reduced drawing scale.
TEST_F(DrawScale, AGrownWindowIsDrawnToItsNewEdges) {
    const int grown = kHeight + 40;
    for (double scale : {1.0, 0.5}) {
        SCOPED_TRACE(scale);
        app().setDrawScale(scale);
        app().setWindowSize(kWidth, grown);
        ASSERT_EQ(stage().stageHeight(), grown);
        auto* quad = stage().addChild(std::make_shared<engine::Quad>(kWidth, grown, 0xFF0000));
        app().step();
        const engine::Bitmap shot = app().screenshot();
        ASSERT_EQ(shot.height(), grown);
        EXPECT_TRUE(testing_support::colorNear(shot.getPixel32(1, 1), 0xFFFF0000)) << "top edge";
        EXPECT_TRUE(testing_support::colorNear(shot.getPixel32(kWidth - 2, grown - 2), 0xFFFF0000)) << "bottom edge";
        stage().removeChild(quad, true);
        app().setWindowSize(kWidth, kHeight);
    }
}

}  // namespace
