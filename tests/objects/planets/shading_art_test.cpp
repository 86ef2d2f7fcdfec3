// The planets' shading pictures, as the game draws them from their sheet: a
// ball lit from +x shows a terminator that curves round the ball, never a
// straight cut from pole to pole.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/SheetPicture.h"

namespace {

using test_support::alphaAt;

// The first column, from the lit side (+x) leftwards, where the row turns to
// night: its shadow nears the night side's.
int terminatorColumn(const engine::Bitmap& b, int y, int night) {
    for (int x = b.width() - 1; x >= 0; --x)
        if (alphaAt(b, x, y) >= night * 9 / 10) return x;
    return -1;
}

} // namespace

TEST(PlanetShadingArt, TheTerminatorCurvesAsOnALitBall) {
    for (const char* name : {"PlanetShadow", "PlanetShadowDark"}) {
        SCOPED_TRACE(name);
        const SvgRasterizer::Result r = test_support::sheetPicture("AtlasPlanets", name);
        ASSERT_TRUE(r.ok) << r.error;
        const engine::Bitmap& b = r.bitmap;
        const int w = b.width(), h = b.height();
        ASSERT_GT(w, 100);
        const int cx = w / 2, cy = h / 2;
        const int night = alphaAt(b, w / 20, cy);
        // The lit side is clear, the night side dark, and the pictures' corners clear.
        EXPECT_LT(alphaAt(b, w - w / 10, cy), 40);
        EXPECT_GT(night, 150);
        EXPECT_EQ(alphaAt(b, 1, 1), 0);
        // The terminator of a ball lit from +x and a little from the front is
        // the half ellipse through its poles: in every row it lies the same
        // share of the row's half chord into the night half (a straight cut
        // would lie on the middle column, a lit spot's edge near the limb).
        const double half = w / 2.0;
        const double equator = (cx - terminatorColumn(b, cy, night)) / half;
        EXPECT_GT(equator, 0.2);
        EXPECT_LT(equator, 0.8);
        for (double v : {-0.9, -0.6, -0.3, 0.3, 0.6, 0.9}) {
            const int y = static_cast<int>(std::lround(cy + v * half));
            const double share = (cx - terminatorColumn(b, y, night)) / (half * std::sqrt(1 - v * v));
            EXPECT_NEAR(share, equator, 0.08) << "row " << v;
        }
        // Brightness falls off smoothly towards the terminator on the lit side.
        EXPECT_LT(alphaAt(b, cx + w / 4, cy), alphaAt(b, cx, cy));
    }
}
