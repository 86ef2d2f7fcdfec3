#include <gtest/gtest.h>

#include <memory>

#include "engine/display/Quad.h"
#include "engine/textures/Bitmap.h"
#include "support/GlFixture.h"

namespace {

// The game thread never runs more than a bounded number of frames ahead of
// the GPU, and what it waits for is still drawn right.
class FramesInFlight : public testing_support::GlFixture {};

TEST_F(FramesInFlight, StayBoundedOverManyFramesAndTheLastFrameIsDrawn) {
    auto* quad = stage().addChild(std::make_shared<engine::Quad>(kWidth, kHeight, 0x00FF00));
    for (int i = 0; i < 12; ++i) {
        app().step();
        ASSERT_GE(app().framesInFlight(), 1u) << "frame " << i;
        ASSERT_LE(app().framesInFlight(), engine::Application::kFramesInFlight) << "frame " << i;
    }
    EXPECT_TRUE(testing_support::colorNear(app().screenshot().getPixel32(kWidth / 2, kHeight / 2), 0xFF00FF00));
    stage().removeChild(quad, true);
}

} // namespace
