#include <gtest/gtest.h>

#include <string>

#include "support/SheetPicture.h"

using test_support::alphaAt;

TEST(WarpLineLook, StreakFadesOutAtItsEndsAsAtItsSides) {
    // Stretched across the screen in a warp, a streak with a hard end shows a
    // straight cut across the coloured band: its ends fade like its sides.
    // The drawing of a warp streak, as the game draws it at start-up.
    const SvgRasterizer::Result r = test_support::sheetPicture("Atlas1", "neutronStarPart");
    ASSERT_TRUE(r.ok) << r.error;
    const engine::Bitmap& b = r.bitmap;
    const int w = b.width(), h = b.height();
    ASSERT_GT(h, 100);
    struct Case {
        const char* name;
        int x, y;
        int minAlpha, maxAlpha;
    } cases[] = {
        {"first row", w / 2, 0, 0, 12},
        {"last row", w / 2, h - 1, 0, 12},
        {"a twentieth in", w / 2, h / 20, 0, 60},
        {"middle", w / 2, h / 2, 200, 255},
        {"side of the middle row", 0, h / 2, 0, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int a = alphaAt(b, c.x, c.y);
        EXPECT_GE(a, c.minAlpha);
        EXPECT_LE(a, c.maxAlpha);
    }
}
