// The galaxy map's places for its words on the screen: free, fitting, the
// first side that fits, and the nearest free place to where a box is wanted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "universe/MapLabelPlaces.h"

namespace {

using engine::Rectangle;

constexpr double W = 800, H = 480;

TEST(MapLabelPlaces, FreeFittingAndTheNearestFreePlace) {
    // A column of buttons at the right, a button at the top's middle, two lines at the lower left.
    const std::vector<Rectangle> hud = {Rectangle(690, 0, 110, 400), Rectangle(360, 0, 80, 100),
                                        Rectangle(0, 420, 160, 40)};
    struct Case {
        const char* what;
        Rectangle r;
        bool free, fits;
    } spots[] = {
        {"in the open", Rectangle(200, 150, 100, 50), true, true},
        {"touching a button", Rectangle(590, 150, 100, 50), true, true},
        {"over a button", Rectangle(600, 150, 100, 50), false, false},
        {"over the lines", Rectangle(100, 400, 100, 30), false, false},
        {"cut by the left edge", Rectangle(-20, 150, 100, 50), false, false},
        {"wholly off the screen", Rectangle(-120, 150, 100, 50), false, true},
        {"wholly below the screen", Rectangle(200, 480, 100, 50), false, true},
    };
    const MapLabelPlaces places(W, H, hud);
    for (const Case& c : spots) {
        EXPECT_EQ(places.free(c.r), c.free) << c.what;
        EXPECT_EQ(places.fits(c.r), c.fits) << c.what;
    }

    struct Near {
        const char* what;
        Rectangle wanted;
        Rectangle expected;
    } nears[] = {
        {"free where wanted: it stays", Rectangle(200, 150, 200, 100), Rectangle(200, 150, 200, 100)},
        {"into the column: left to its edge", Rectangle(550, 150, 200, 100), Rectangle(490, 150, 200, 100)},
        {"under the top button: down below it", Rectangle(300, 60, 200, 100), Rectangle(300, 100, 200, 100)},
        {"above the screen: down to its top", Rectangle(100, -40, 200, 100), Rectangle(100, 0, 200, 100)},
        {"over the lines: up clear of them", Rectangle(50, 380, 200, 100), Rectangle(50, 320, 200, 100)},
        {"past the bottom right: left of the column and up", Rectangle(600, 420, 200, 100),
         Rectangle(490, 380, 200, 100)},
        {"taller than the room beside the lines: beside them", Rectangle(100, 50, 200, 440),
         Rectangle(160, 40, 200, 440)},
        // Nowhere free (it always runs under the top button): where it covers
        // least, the nearest of those.
        {"too large for any free place", Rectangle(100, 50, 500, 440), Rectangle(160, 40, 500, 440)},
    };
    for (const Near& c : nears) {
        const Rectangle at = places.nearestFree(c.wanted);
        EXPECT_EQ(at, c.expected) << c.what << ": " << at.x << "," << at.y;
    }
    EXPECT_EQ(places.covered(Rectangle(160, 40, 500, 440)), 60 * 80);

    // The first side that fits is taken, and then stands in the way of the next.
    MapLabelPlaces labels(W, H, hud);
    EXPECT_EQ(labels.takeFirst({Rectangle(600, 150, 100, 50), Rectangle(480, 150, 100, 50)}), 1);
    EXPECT_EQ(labels.takeFirst({Rectangle(500, 170, 50, 20), Rectangle(650, 170, 50, 20)}), -1);
    EXPECT_EQ(labels.takeFirst({Rectangle(-200, 170, 50, 20)}), 0);
    EXPECT_EQ(labels.taken().size(), hud.size() + 2);
}

} // namespace
