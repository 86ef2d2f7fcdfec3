// The haze of a planet's surface, as the game draws it from its sheet: the
// surface lays each picture end to end as the rover drives, so the picture's
// right edge must go on into its left edge, with no seam where they meet.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "system/VectorToRaster/SvgRasterizer.h"
#include "system/VectorToRaster/VectorSheet.h"

namespace {

SvgRasterizer::Result picture(const std::string& name) {
    auto sheet = VectorSheet::load("AtlasLanding");
    if (!sheet) return {};
    for (const auto& child : sheet->children())
        if (child.name == name && !child.files.empty()) return SvgRasterizer::render(child.files[0], 1.0, 0);
    return {};
}

int alphaAt(const engine::Bitmap& b, int x, int y) { return static_cast<int>(b.getPixel32(x, y) >> 24); }

} // namespace

TEST(SurfaceHazeArt, ThePicturesRightEdgeGoesOnIntoItsLeftEdge) {
    for (const char* name : {"clouds_bg", "clouds_front"}) {
        SCOPED_TRACE(name);
        const SvgRasterizer::Result r = picture(name);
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
