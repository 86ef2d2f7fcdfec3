// Writes a contact sheet of one body of every type when ORVANDEL_PLANET_SHEET
// names a PNG path; otherwise it only checks that every type renders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/textures/Bitmap.h"
#include "objects/Planets/PlanetNew.h"
#include "data/PlanetType.h"
#include "base/Rndm.h"

namespace {

TEST(PlanetContactSheet, EveryTypeRendersAndOptionallyWritesASheet) {
    PlanetNew::resetStatics();
    Rndm::resetInstance();
    const char* path = std::getenv("ORVANDEL_PLANET_SHEET");
    const int cell = 160, cols = 10;
    const int rows = (PlanetType::COUNT + cols - 1) / cols;
    engine::Bitmap sheet(cols * cell, rows * cell, 0xFF0A0C18);
    for (const PlanetType& t : PlanetType::Enum) {
        PlanetNew body(&t, t._id <= 16 ? 290 : 5000, 0, -1, "", static_cast<uint32_t>(1000 + t._id));
        engine::Bitmap img = body.MakeFinalImage();
        ASSERT_FALSE(img.empty()) << t._typeName;
        if (!path) continue;
        // Fit the picture into its cell (nearest neighbour), then lay it over the background.
        int ox = (t._id % cols) * cell, oy = (t._id / cols) * cell;
        double f = std::max(1.0, static_cast<double>(img.width()) / (cell - 8));
        int side = static_cast<int>(img.width() / f);
        for (int y = 0; y < side; y++) {
            for (int x = 0; x < side; x++) {
                uint32_t s = img.getPixel32(static_cast<int>(x * f), static_cast<int>(y * f));
                uint32_t d = sheet.getPixel32(ox + 4 + x, oy + 4 + y);
                double a = (s >> 24) / 255.0;
                auto mix = [&](int sh) {
                    return static_cast<uint32_t>(((s >> sh) & 0xFF) * a + ((d >> sh) & 0xFF) * (1 - a)) & 0xFF;
                };
                sheet.setPixel32(ox + 4 + x, oy + 4 + y, 0xFF000000u | (mix(16) << 16) | (mix(8) << 8) | mix(0));
            }
        }
    }
    if (path) {
        EXPECT_TRUE(sheet.savePng(path));
    }
}

} // namespace
