/*
 * Checks the geometry LinesBatch writes into its mesh batch, mostly by reading vertices back
 * without drawing. A line style and a pen position carry over from call to call, so the order of
 * lineStyle, moveTo and lineTo decides what each segment looks like. One test renders to pixels
 * and counts draw calls, and the last covers the Text label's width, touch setting and removal.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/display/MeshBatch.h"
#include "render/LinesBatch.h"
#include "engine/rendering/Painter.h"
#include "engine/text/TextField.h"
#include "base/Text.h"
#include "support/GlFixture.h"

using namespace engine;

namespace {
class LinesBatchTest : public testing_support::GlFixture {};

// The ASSERT leaves only this helper, not the calling test, but it does stop a read past the last
// vertex.
void expectVertex(const MeshBatch& b, int i, double x, double y) {
    SCOPED_TRACE(testing::Message() << "vertex " << i);
    ASSERT_LT(i, b.numVertices());
    EXPECT_NEAR(b.vertices()[static_cast<size_t>(i)].x, x, 1e-4);
    EXPECT_NEAR(b.vertices()[static_cast<size_t>(i)].y, y, 1e-4);
}
} // namespace

TEST_F(LinesBatchTest, SegmentCornersAndAlphas) {
    LinesBatch lines;
    lines.lineStyle(2, 0xFF0000, 0.5);
    lines.moveTo(0, 0);
    std::vector<double> alphas{1, 1, 0, 0};
    lines.lineTo(10, 0, &alphas);
    const MeshBatch& b = *lines.batch;
    // Vertices 0 and 1 lie at the end point, 2 and 3 at the start, each half the width of 2 to
    // either side. The four alphas follow the same order, so vertex 0 gets 1 * 0.5 = 0.5.
    expectVertex(b, 0, 10, -1);
    expectVertex(b, 1, 10, 1);
    expectVertex(b, 2, 0, -1);
    expectVertex(b, 3, 0, 1);
    // Opaque (times the line alpha) at the end point, clear at the start.
    EXPECT_FLOAT_EQ(b.vertices()[0].alpha, 0.5f);
    EXPECT_FLOAT_EQ(b.vertices()[2].alpha, 0.f);
    EXPECT_EQ(b.vertices()[0].color, 0xFF0000u);
}

TEST_F(LinesBatchTest, DegenerateSegmentsDrawNothingButMoveThePen) {
    LinesBatch lines;
    // A first lineTo without a moveTo has no start, so it only sets the pen. The second has no
    // length and so no direction to widen across.
    lines.lineTo(5, 5);   // no moveTo yet
    lines.lineTo(5, 5);   // no length
    EXPECT_EQ(lines.batch->numVertices(), 0);
    lines.lineTo(5, 15);  // the pen is at (5, 5) now
    EXPECT_EQ(lines.batch->numVertices(), 4);
    std::vector<double> tooFew{1, 1};
    // A segment needs four alphas, one per corner. With two, the whole segment is left out, so the
    // count stays at 4.
    lines.lineTo(20, 15, &tooFew);   // refused, logged
    EXPECT_EQ(lines.batch->numVertices(), 4);
}

TEST_F(LinesBatchTest, ClearKeepsStyleAndPen) {
    LinesBatch lines;
    lines.lineStyle(4, 0x00FF00);
    lines.moveTo(0, 0);
    lines.lineTo(10, 0);
    lines.clear();
    EXPECT_EQ(lines.batch->numVertices(), 0);
    lines.lineTo(10, 10);
    ASSERT_EQ(lines.batch->numVertices(), 4);
    // Going straight down, the width lies along x: half of 4 added to the pen's 10 gives 12. A
    // lost pen or style would change this corner.
    expectVertex(*lines.batch, 2, 12, 0);   // from (10, 0), 4 wide
    EXPECT_EQ(lines.batch->vertices()[0].color, 0x00FF00u);
}

TEST_F(LinesBatchTest, HalfRingOutline) {
    LinesBatch lines;
    lines.circlePart(0, 0, 10, 20);
    const MeshBatch& b = *lines.batch;
    ASSERT_EQ(b.numVertices(), 38);
    // Vertices 0 to 18 run along the outer arc and 19 to 37 come back along the inner one. Heights
    // are half the radii: the middle of the outer arc, vertex 9, is at y 10 for radius 20, and
    // that of the inner, vertex 28, at y 5 for radius 10.
    struct Case { int i; double x, y; } cases[] = {
        {0, 20, 0}, {9, 0, 10}, {18, -20, 0}, {19, -10, 0}, {28, 0, 5}, {37, 10, 0}};
    for (const Case& c : cases) expectVertex(b, c.i, c.x, c.y);
}

TEST_F(LinesBatchTest, PolygonAlphas) {
    LinesBatch lines;
    std::vector<Point> tri{{0, 0}, {10, 0}, {0, 10}};
    // A single alpha serves all corners; otherwise there must be one per corner. The second
    // triangle is appended, so its corners are vertices 3 to 5.
    std::vector<double> one{0.5};
    lines.polygon(tri, 0x0000FF, &one);
    std::vector<double> each{1, 0, 1};
    lines.polygon(tri, 0x0000FF, &each);
    const MeshBatch& b = *lines.batch;
    ASSERT_EQ(b.numVertices(), 6);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(b.vertices()[static_cast<size_t>(i)].alpha, 0.5f);
    EXPECT_FLOAT_EQ(b.vertices()[3].alpha, 1.f);
    EXPECT_FLOAT_EQ(b.vertices()[4].alpha, 0.f);
    std::vector<double> tooFew{1, 0};
    lines.polygon(tri, 0x0000FF, &tooFew);   // refused
    EXPECT_EQ(b.numVertices(), 6);
}

TEST_F(LinesBatchTest, DrawsOnScreenInOneBatch) {
    auto* lines = stage().addChild(std::make_shared<LinesBatch>());
    lines->lineStyle(4, 0xFF0000);
    lines->moveTo(0, 32);
    lines->lineTo(64, 32);
    lines->square(0, 0, 8, 8, 0x00FF00);
    lines->circle(50, 10, 6, 0x0000FF);
    auto px = renderAll();
    // Pixels are indexed as y * 64 + x. The line, 4 wide around y 32, covers (20, 32), while (20,
    // 50) lies outside all three shapes.
    EXPECT_TRUE(testing_support::colorNear(px[32 * 64 + 20], 0xFF0000));
    EXPECT_TRUE(testing_support::colorNear(px[4 * 64 + 4], 0x00FF00));
    EXPECT_TRUE(testing_support::colorNear(px[10 * 64 + 50], 0x0000FF));
    EXPECT_TRUE(testing_support::colorNear(px[50 * 64 + 20], 0x000000));
    // Line, square and circle differ in colour yet share one draw call, because colour is stored
    // per vertex.
    EXPECT_EQ(app().painter().lastFrameDrawCount(), 1);
}

TEST_F(LinesBatchTest, TextSizesFromCharacters) {
    Text label("abc", 12);
    // The width is the number of characters times the size: 3 * 12 = 36 here, and 7 * 12 = 84
    // after setText.
    EXPECT_DOUBLE_EQ(label.requestedWidth(), 36);
    EXPECT_EQ(label.text(), "abc");
    label.setText("seven!!");
    EXPECT_DOUBLE_EQ(label.requestedWidth(), 84);
    EXPECT_EQ(label.text(), "seven!!");
    EXPECT_FALSE(label.text_field->touchable());
    auto holder = std::make_shared<Sprite>();
    auto* t = holder->addChild(std::make_shared<Text>("x"));
    // The test keeps no shared pointer to this label, so t must not be used once Destroy has taken
    // it out of its holder.
    t->Destroy();
    EXPECT_EQ(holder->numChildren(), 0);
}
