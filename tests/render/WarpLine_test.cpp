#include <gtest/gtest.h>

#include <string>

#include "system/VectorToRaster/SvgRasterizer.h"
#include "system/VectorToRaster/VectorSheet.h"

namespace {

// The drawing of a warp streak, as the game draws it at start-up.
SvgRasterizer::Result streakPicture() {
    auto sheet = VectorSheet::load("Atlas1");
    if (!sheet) return {};
    for (const auto& child : sheet->children())
        if (child.name == "neutronStarPart" && !child.files.empty()) return SvgRasterizer::render(child.files[0], 1.0, 0);
    return {};
}

int alphaAt(const engine::Bitmap& b, int x, int y) { return static_cast<int>(b.getPixel32(x, y) >> 24); }

} // namespace

TEST(WarpLineLook, StreakFadesOutAtItsEndsAsAtItsSides) {
    // Stretched across the screen in a warp, a streak with a hard end shows a
    // straight cut across the coloured band: its ends fade like its sides.
    const SvgRasterizer::Result r = streakPicture();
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
