/*
 * Checks the angle helpers, the error function and the clipping of a line to a chart. The angle
 * tests concentrate on the seam where 0 and 2PI meet and on input that could keep a reduction loop
 * from ending. The Line tests build a line from data coordinates and read back its chart pixels
 * and flags. Line takes its chart from static state, so its fixture restores the defaults before
 * and after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "system/Line.h"
#include "system/MathE.h"

namespace {

constexpr double PI = 3.141592653589793;
const double TWO_PI = PI + PI;
const double INF = std::numeric_limits<double>::infinity();

TEST(MathE, CalcAngleRangeIsAboveZeroUpToTwoPi) {
    struct Case {
        // The order is both x values first, then both y values, not point by point.
        double x1, x2, y1, y2, expected;
    };
    const Case cases[] = {
        {0, 1, 0, 0, TWO_PI},        // straight along +x: 2PI, not 0
        {0, 0, 0, 1, PI / 2},        // +y
        {0, -1, 0, 0, PI},           // -x
        {0, 0, 0, -1, 3 * PI / 2},   // -y
        {5, 5, 7, 7, PI},            // equal points
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(MathE::CalcAngle(c.x1, c.x2, c.y1, c.y2), c.expected)
            << c.x1 << "," << c.x2 << "," << c.y1 << "," << c.y2;
    // Exact equality, since EXPECT_DOUBLE_EQ above would accept a neighbouring double. The next
    // line shows that the jump to 2PI happens only at the axis itself: a tiny positive angle stays
    // tiny.
    EXPECT_EQ(MathE::CalcAngle(0, 1, 0, 0), TWO_PI);
    EXPECT_NEAR(MathE::CalcAngle(0, 1, 0, 1e-9), 1e-9, 1e-15);
}

TEST(MathE, AngleDifferences) {
    EXPECT_NEAR(MathE::TwoAngles2(0.1, TWO_PI - 0.1), 0.2, 1e-12);
    // The sign follows second minus first: from 0.1 back across zero to 2PI - 0.1 is -0.2.
    // TwoAngles below has the opposite sense, first minus second, so the two cannot be swapped.
    EXPECT_NEAR(MathE::TwoAnglesSign(0.1, TWO_PI - 0.1), -0.2, 1e-12);
    EXPECT_EQ(MathE::TwoAnglesSign(0, PI), PI); // plain difference wins the tie

    struct Case {
        double a, b, expected;
    };
    const Case cases[] = {
        {0, -0.5, 0.5}, {0.5, 0, 0.5}, {0, 0.5, -0.5}, {3 * TWO_PI + 0.25, -TWO_PI, 0.25},
        {1e300, 1e300, 0}, // huge angles are reduced, not stepped turn by turn
    };
    for (const auto& c : cases) EXPECT_NEAR(MathE::TwoAngles(c.a, c.b), c.expected, 1e-9) << c.a << " " << c.b;
}

// Taking 2PI from infinity leaves infinity, so a loop that subtracts turns would never finish. NaN
// is the required answer.
TEST(MathE, TwoAnglesEndsOnNonFiniteAngles) {
    EXPECT_TRUE(std::isnan(MathE::TwoAngles(INF, 0)));
    EXPECT_TRUE(std::isnan(MathE::TwoAngles(0, -INF)));
    EXPECT_TRUE(std::isnan(MathE::TwoAngles(std::nan(""), 0)));
}

TEST(MathE, Erf) {
    // The result at zero is tiny but not exactly 0, so callers cannot test it for equality with
    // zero.
    EXPECT_NE(MathE::erf(0), 0.0);
    EXPECT_NEAR(MathE::erf(0), 1e-9, 1e-9);
    EXPECT_NEAR(MathE::erf(1), 0.8427006897, 5e-11);
    for (double x : {0.1, 0.5, 1.0, 2.5}) EXPECT_EQ(MathE::erf(-x), -MathE::erf(x));
}

class LineTest : public ::testing::Test {
protected:
    void SetUp() override { Line::resetStatics(); } // 100 x 100 chart of [0,1] x [0,1]
    void TearDown() override { Line::resetStatics(); }
};

// y is flipped: 0.25 maps to (1 - 0.25) * 100 = 75. The data value 1.0 lands on pixel 0, and an
// end lying on the edge still counts as inside.
TEST_F(LineTest, MapsDataIntoChartWithYDown) {
    Line l(0.25, 0.25, 0.75, 1.0);
    EXPECT_DOUBLE_EQ(l.x1, 25);
    EXPECT_DOUBLE_EQ(l.y1, 75);
    EXPECT_DOUBLE_EQ(l.x2, 75);
    EXPECT_DOUBLE_EQ(l.y2, 0);
    EXPECT_TRUE(l.starInside && l.endInside && l.visible);
}

TEST_F(LineTest, Clipping) {
    struct Case {
        const char* what;
        double x1, y1, x2, y2;
        bool visible;
        double cx1, cy1, cx2, cy2; // chart ends when visible
    };
    // Input is in data units and the expected ends are in pixels. An outside end moves to where
    // the line crosses the edge: the diagonal enters at data (0, 0), which is pixel (0, 100). The
    // zeros of invisible cases are not compared.
    const Case cases[] = {
        {"both ends left of the chart", -1, 0.2, -0.5, 0.8, false, 0, 0, 0, 0},
        {"both ends above the chart", 0.2, 1.5, 0.8, 1.2, false, 0, 0, 0, 0},
        {"fully inside", 0.1, 0.1, 0.9, 0.5, true, 10, 90, 90, 50},
        {"start left, end inside", -1, 0.5, 0.5, 0.5, true, 0, 50, 50, 50},
        {"through the chart left to right", -1, 0.5, 2, 0.5, true, 0, 50, 100, 50},
        {"misses the chart", -1, 2, 2, 1.5, false, 0, 0, 0, 0},
        {"diagonal, start outside", -0.5, -0.5, 0.5, 0.5, true, 0, 100, 50, 50},
        {"both ends right of the chart", 1.5, -0.5, 2.5, 0.5, false, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Line l(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(l.visible, c.visible);
        if (c.visible) {
            EXPECT_DOUBLE_EQ(l.x1, c.cx1);
            EXPECT_DOUBLE_EQ(l.y1, c.cy1);
            EXPECT_DOUBLE_EQ(l.x2, c.cx2);
            EXPECT_DOUBLE_EQ(l.y2, c.cy2);
        }
    }
}

TEST_F(LineTest, MissingCrossingMakesTheLineInvisible) {
    // In chart pixels: a line through the corner (0, 0) whose left-edge
    // crossing rounds to just outside, so only the top crossing is found while
    // both ends are outside and need two.
    Line l(0.5, 0.5, 0.5, 0.5);
    // The slope is -1.68 / 5.6 = -0.3, so at x = 0 the line is at 0.09 - 0.3 * 0.3, which is zero
    // apart from rounding.
    l.x1 = -0.3;
    l.y1 = 0.09;
    l.x2 = 5.3;
    l.y2 = -1.5899999999999999;
    // The flags still describe the constructor's point at pixel (50, 50), so they are set again
    // from the new ends before CheckBounds runs.
    l.starInside = l.CheckInside(l.x1, l.y1);
    l.endInside = l.CheckInside(l.x2, l.y2);
    ASSERT_FALSE(l.starInside || l.endInside);
    l.CheckBounds();
    EXPECT_FALSE(l.visible);
}

} // namespace
