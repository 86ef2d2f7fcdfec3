#include <gtest/gtest.h>

#include "engine/display/Quad.h"
#include "base/PixelateFilter.h"
#include "render/SpotlightFilter.h"
#include "support/GlFixture.h"

using namespace engine;
using testing_support::channel;
using testing_support::colorNear;

namespace {
class RenderFilterTest : public testing_support::GlFixture {
protected:
    Quad* whiteSquare() { return stage().addChild(std::make_shared<Quad>(64, 64, 0xFFFFFF)); }
};
} // namespace

TEST_F(RenderFilterTest, SpotlightProfile) {
    // Centre (0.5, 0.5), radius 0.5 of a 64 x 64 object: a circle of 32 pixels, fully
    // lit to two thirds of it (corona 2), fading linearly to black at its edge.
    auto spot = std::make_shared<SpotlightFilter>(0.5, 0.5, 0.5, 2);
    whiteSquare()->setFilter(spot);
    auto px = renderAll();
    struct Case { int x, y, red; } cases[] = {
        {32, 32, 255},   // centre
        {50, 32, 255},   // 18.5 pixels out: inside the full part
        {58, 32, 132},   // 26.5 pixels: about half
        {63, 32, 12},    // 31.5 pixels: nearly black
        {0, 0, 0},       // corner
        {32, 5, 132},    // 26.5 pixels up: the light is a true circle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_NEAR(channel(px[c.y * 64 + c.x], 16), c.red, 4);
    }
}

TEST_F(RenderFilterTest, SpotlightColourRadiusAndDefaults) {
    struct Case {
        const char* name;
        double x, y, radius, corona, r, g, b;
        int px, py;
        uint32_t expected;
    } cases[] = {
        {"tinted inside the light", 0.5, 0.5, 0.5, 2, 1, 0.5, 0.5, 32, 32, 0xFF8080},
        {"radius 0 is black", 0.5, 0.5, 0, 0, 1, 1, 1, 32, 32, 0x000000},
        {"defaults light the top left", 0, 0, 0.25, 2, 1, 1, 1, 2, 2, 0xFFFFFF},
        {"defaults leave the rest dark", 0, 0, 0.25, 2, 1, 1, 1, 40, 40, 0x000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage().removeChildren(0, -1, true);
        auto spot = std::make_shared<SpotlightFilter>(c.x, c.y, c.radius, c.corona);
        spot->setRed(c.r);
        spot->setGreen(c.g);
        spot->setBlue(c.b);
        whiteSquare()->setFilter(spot);
        EXPECT_TRUE(colorNear(pixelAt(c.px, c.py), c.expected));
    }
}

TEST_F(RenderFilterTest, SpotlightValueSetBeforeTheEffectExistsIsUsed) {
    auto spot = std::make_shared<SpotlightFilter>(0.5, 0.5, 0, 2);
    EXPECT_EQ(spot->sEffect, nullptr);
    spot->setRadius(0.5);
    EXPECT_EQ(spot->sEffect, nullptr);   // only the filter changed
    whiteSquare()->setFilter(spot);
    EXPECT_TRUE(colorNear(pixelAt(32, 32), 0xFFFFFF));
    ASSERT_NE(spot->sEffect, nullptr);
    spot->setTweenProperty("radius", 0);
    EXPECT_TRUE(colorNear(pixelAt(32, 32), 0x000000));
}

TEST_F(RenderFilterTest, PixelateSamplesCellCentres) {
    // A ramp from black (left) to white (right): a pixel's red is about (x + 0.5) * 4.
    auto* ramp = stage().addChild(std::make_shared<Quad>(64, 64, 0x000000));
    ramp->setVertexColor(1, 0xFFFFFF);
    ramp->setVertexColor(3, 0xFFFFFF);
    auto pix = std::make_shared<PixelateFilter>(8, 8);
    ramp->setFilter(pix);
    auto px = renderAll();
    auto red = [&](int x) { return channel(px[20 * 64 + x], 16); };
    // Every pixel of a cell shows the colour at the cell's centre (x = 4, 12, ...).
    for (int cell = 0; cell < 8; ++cell) {
        int centre = static_cast<int>(cell * 8 + 4) * 255 / 64;
        for (int x = cell * 8; x < cell * 8 + 8; ++x) EXPECT_NEAR(red(x), centre, 3) << "x " << x;
    }
    // 1 x 1 cells: unchanged.
    pix->setSizeX(1);
    pix->setSizeY(1);
    px = renderAll();
    EXPECT_NEAR(red(10), 10.5 * 255 / 64, 3);
    EXPECT_NEAR(red(11), 11.5 * 255 / 64, 3);
}

TEST_F(RenderFilterTest, PixelateSizeZeroDrawsNothing) {
    auto pix = std::make_shared<PixelateFilter>(0, 8);
    whiteSquare()->setFilter(pix);
    EXPECT_TRUE(colorNear(pixelAt(20, 20), 0x000000));
    pix->setSizeX(4);
    EXPECT_TRUE(colorNear(pixelAt(20, 20), 0xFFFFFF));
}
