// The haze of a planet's surface, as the game draws it from its sheet: the
// surface lays each picture end to end as the rover drives, so the picture's
// right edge must go on into its left edge, with no seam where they meet.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/SheetPicture.h"

using test_support::alphaAt;

TEST(SurfaceHazeArt, ThePicturesRightEdgeGoesOnIntoItsLeftEdge) {
    for (const char* name : {"clouds_bg", "clouds_front"}) {
        SCOPED_TRACE(name);
        const SvgRasterizer::Result r = test_support::sheetPicture("AtlasLanding", name);
        ASSERT_TRUE(r.ok) << r.error;
        const engine::Bitmap& b = r.bitmap;
        const int w = b.width(), h = b.height();
        ASSERT_GT(w, 100);
        int hazy = 0, worst = 0;
        for (int y = 0; y < h; ++y) {
            const int left = alphaAt(b, 0, y), right = alphaAt(b, w - 1, y);
            // Across the joint the haze changes no more than it does between neighbouring columns.
            worst = std::max(worst, std::abs(left - right));
            if (left > 20) ++hazy;
        }
        EXPECT_LE(worst, 6);
        // The edges do hold haze (a picture clear at both edges would hide a seam too).
        EXPECT_GT(hazy, h / 10);
    }
}
