#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/filters/ColorMatrixFilter.h"
#include "engine/filters/DisplacementMapFilter.h"
#include "engine/filters/FilterEffect.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/GlTexture.h"
#include "engine/textures/Texture.h"
#include "support/GlFixture.h"

using namespace engine;
using testing_support::colorNear;

namespace {
class FilterTest : public testing_support::GlFixture {};

// A 64 x 64 sprite: red on the left half, green on the right.
Sprite* addHalves(Stage& stage) {
    auto* s = stage.addChild(std::make_shared<Sprite>());
    s->addChild(std::make_shared<Quad>(32, 64, 0xFF0000));
    auto* right = s->addChild(std::make_shared<Quad>(32, 64, 0x00FF00));
    right->setX(32);
    return s;
}

// As the particle field with its far corner markers: a field a hundred screens
// wide holding the halves, a blue strip just beyond the target's right edge,
// and black points at -3000 and 3000.
Sprite* addWideField(Stage& stage) {
    auto* field = stage.addChild(std::make_shared<Sprite>());
    addHalves(stage);
    field->addChild(stage.removeChildAt(1, false));
    auto* beyond = field->addChild(std::make_shared<Quad>(12, 64, 0x0000FF));
    beyond->setX(64);
    for (double corner : {-3000.0, 3000.0}) {
        auto* marker = field->addChild(std::make_shared<Quad>(1, 1, 0x000000));
        marker->setPosition(corner, corner);
    }
    return field;
}

// A displacement over the wide field as the warp's: its map at the field's
// middle (3000, 3000) and its scale 5 on both axes.
std::shared_ptr<DisplacementMapFilter> fieldWarp(const std::shared_ptr<Texture>& map) {
    auto f = std::make_shared<DisplacementMapFilter>(map, DisplacementMapFilter::Red, DisplacementMapFilter::Green, 40, 40);
    f->setMapX(3000);
    f->setMapY(3000);
    f->setMapScaleX(5);
    f->setMapScaleY(5);
    return f;
}
} // namespace

TEST_F(FilterTest, ColorMatrixTable) {
    struct Case {
        const char* name;
        void (*adjust)(ColorMatrixFilter&);
        uint32_t in, out;
    } cases[] = {
        {"identity", [](ColorMatrixFilter&) {}, 0xFF0000, 0xFF0000},
        {"saturation 0 keeps", [](ColorMatrixFilter& f) { f.adjustSaturation(0); }, 0xFF0000, 0xFF0000},
        {"saturation -1 greys", [](ColorMatrixFilter& f) { f.adjustSaturation(-1); }, 0xFF0000, 0x4C4C4C},
        {"brightness", [](ColorMatrixFilter& f) { f.adjustBrightness(0.2); }, 0x000000, 0x333333},
        {"invert", [](ColorMatrixFilter& f) { f.invert(); }, 0x00FF00, 0xFF00FF},
        {"full tint", [](ColorMatrixFilter& f) { f.tint(0x0000FF, 1.0); }, 0xFFFFFF, 0x0000FF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage().removeChildren(0, -1, true);
        auto* q = stage().addChild(std::make_shared<Quad>(64, 64, c.in));
        auto f = std::make_shared<ColorMatrixFilter>();
        c.adjust(*f);
        EXPECT_TRUE(colorNear(f->apply(0xFF000000 | c.in), c.out, 1));
        q->setFilter(f);
        EXPECT_TRUE(colorNear(pixelAt(20, 20), c.out));
    }
}

TEST_F(FilterTest, FilteredObjectKeepsItsPlaceAndAlpha) {
    auto* q = stage().addChild(std::make_shared<Quad>(16, 16, 0xFFFFFF));
    q->setPosition(20, 30);
    q->setScale(2);   // covers 20..52 across, 30..62 down
    q->setAlpha(0.5);
    q->setFilter(std::make_shared<ColorMatrixFilter>());
    auto px = renderAll();
    EXPECT_TRUE(colorNear(px[35 * 64 + 25], 0x808080));
    EXPECT_TRUE(colorNear(px[60 * 64 + 50], 0x808080));
    EXPECT_TRUE(colorNear(px[35 * 64 + 10], 0x000000));
    EXPECT_TRUE(colorNear(px[35 * 64 + 55], 0x000000));
    EXPECT_TRUE(colorNear(px[20 * 64 + 25], 0x000000));
}

TEST_F(FilterTest, DisplacementShiftsPixelsByTheMap) {
    // Red 192 reads as (192 - 128) / 256 = 0.25: with scale 40 every pixel shows
    // the one 10 points to its right.
    auto map = Texture::fromColor(16, 16, 0xFFC08080);
    struct Case {
        const char* name;
        double mapX, mapScale;
        int x;
        uint32_t expected;
    } cases[] = {
        {"moved across the border", 0, 4, 25, 0x00FF00},
        {"still inside the red half", 0, 4, 10, 0xFF0000},
        {"moved in from outside is clear", 0, 4, 60, 0x000000},
        {"outside the map nothing moves", 32, 1, 25, 0xFF0000},
        {"inside the moved map", 20, 1, 25, 0x00FF00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage().removeChildren(0, -1, true);
        Sprite* s = addHalves(stage());
        auto f = std::make_shared<DisplacementMapFilter>(map, DisplacementMapFilter::Red, DisplacementMapFilter::Green,
                                                         40, 40);
        f->setMapX(c.mapX);
        f->setMapScaleX(c.mapScale);
        f->setMapScaleY(4);
        s->setFilter(f);
        EXPECT_TRUE(colorNear(pixelAt(c.x, 32), c.expected));
    }
}

TEST_F(FilterTest, DisplacementReadsARotatedMapRegionTheRightWayRound) {
    // A map four texels wide: no shift on the left half, 10 points to the left on
    // the right half. Stored once plainly and once turned (as atlases store
    // rotated regions), both must move the same pixels.
    const uint32_t none = 0xFF808080, left = 0xFF408080;
    Bitmap plain(4, 1), turned(1, 4);
    for (int i = 0; i < 4; ++i) {
        plain.setPixel32(i, 0, i < 2 ? none : left);
        turned.setPixel32(0, i, i < 2 ? none : left);
    }
    auto turnedBase = Texture::fromBitmap(turned);
    std::shared_ptr<Texture> maps[] = {
        Texture::fromBitmap(plain),
        Texture::fromTexture(turnedBase, Rectangle{0, 0, 1, 4}, std::nullopt, true),
    };
    for (const auto& map : maps) {
        ASSERT_DOUBLE_EQ(map->width(), 4);
        stage().removeChildren(0, -1, true);
        Sprite* s = addHalves(stage());
        auto f = std::make_shared<DisplacementMapFilter>(map, DisplacementMapFilter::Red, DisplacementMapFilter::Green,
                                                         40, 40);
        f->setMapScaleX(16);
        f->setMapScaleY(64);
        s->setFilter(f);
        EXPECT_TRUE(colorNear(pixelAt(36, 10), 0xFF0000)) << (map->rotated() ? "turned" : "plain");
        EXPECT_TRUE(colorNear(pixelAt(12, 10), 0xFF0000)) << (map->rotated() ? "turned" : "plain");
        EXPECT_TRUE(colorNear(pixelAt(56, 10), 0x00FF00)) << (map->rotated() ? "turned" : "plain");
    }
}

TEST_F(FilterTest, DisplacementWithoutMapDrawsUnchanged) {
    Sprite* s = addHalves(stage());
    s->setFilter(std::make_shared<DisplacementMapFilter>(nullptr, DisplacementMapFilter::Red,
                                                         DisplacementMapFilter::Red, 40, 40));
    EXPECT_TRUE(colorNear(pixelAt(30, 32), 0xFF0000));
    EXPECT_TRUE(colorNear(pixelAt(34, 32), 0x00FF00));
}

TEST_F(FilterTest, FiltersOfOneKindShareTheirProgramAndOutliveEachOther) {
    // A filter made anew for every baked picture takes the program the first
    // one built; letting one go leaves the program to the others.
    Sprite* s = addHalves(stage());
    auto map = Texture::fromColor(16, 16, 0xFFC08080);
    auto first = std::make_shared<DisplacementMapFilter>(map, DisplacementMapFilter::Red, DisplacementMapFilter::Red,
                                                         40, 0);
    first->setMapScaleX(4);
    first->setMapScaleY(4);
    s->setFilter(first);
    EXPECT_TRUE(colorNear(pixelAt(25, 32), 0x00FF00));
    auto second = std::make_shared<DisplacementMapFilter>(map, DisplacementMapFilter::Red, DisplacementMapFilter::Red,
                                                          0, 0);
    s->setFilter(second);
    EXPECT_TRUE(colorNear(pixelAt(25, 32), 0xFF0000));   // its own constants, not the first one's
    ASSERT_NE(first->effect()->program(), 0u);
    EXPECT_EQ(first->effect()->program(), second->effect()->program());
    first->dispose();
    first.reset();
    EXPECT_TRUE(colorNear(pixelAt(25, 32), 0xFF0000));
    EXPECT_TRUE(second->effect()->programOk());
}

TEST_F(FilterTest, BakedFilterShowsWithoutRunning) {
    Quad red(20, 20, 0xFF0000);
    auto f = std::make_shared<ColorMatrixFilter>();
    f->adjustSaturation(-1);
    Rectangle bounds;
    std::unique_ptr<RenderTexture> baked = f->bake(red, &bounds);
    ASSERT_TRUE(baked);
    EXPECT_DOUBLE_EQ(bounds.width, 20);
    auto* img = stage().addChild(std::make_shared<Image>(baked->texture()));
    img->setPosition(10, 10);
    EXPECT_TRUE(colorNear(pixelAt(15, 15), 0x4C4C4C));
    EXPECT_TRUE(colorNear(pixelAt(40, 40), 0x000000));
}

TEST_F(FilterTest, AMaskedStripIsFilteredOnlyWhereItShows) {
    // A strip ten times wider than the mask it shows through (as a body's
    // turning surface under its round mask): the pass is the mask's size.
    auto* body = stage().addChild(std::make_shared<Sprite>());
    body->setPosition(10, 10);
    auto* strip = body->addChild(std::make_shared<Quad>(200, 20, 0xFF0000));
    auto disc = std::make_shared<Quad>(20, 20, 0xFFFFFF);
    body->addChild(disc);
    strip->setX(-90);
    strip->setMask(disc);
    auto f = std::make_shared<ColorMatrixFilter>();
    f->adjustSaturation(-1);
    Rectangle bounds;
    ASSERT_TRUE(f->bake(*body, &bounds));
    EXPECT_DOUBLE_EQ(bounds.x, 0);
    EXPECT_DOUBLE_EQ(bounds.width, 20);
    EXPECT_DOUBLE_EQ(bounds.height, 20);
    body->setFilter(f);
    EXPECT_TRUE(colorNear(pixelAt(20, 20), 0x4C4C4C)) << "the strip shows through the mask, filtered";
    EXPECT_TRUE(colorNear(pixelAt(45, 20), 0x000000));

    // An inverted mask shows the strip round it: the whole strip is filtered.
    strip->setMask(disc, true);
    ASSERT_TRUE(f->bake(*body, &bounds));
    EXPECT_DOUBLE_EQ(bounds.width, 200);
}

TEST_F(FilterTest, NestedFiltersApplyInnerFirst) {
    auto* outer = stage().addChild(std::make_shared<Sprite>());
    auto* inner = outer->addChild(std::make_shared<Quad>(32, 32, 0xFF0000));
    auto invert = std::make_shared<ColorMatrixFilter>();
    invert->invert();   // red to cyan
    inner->setFilter(invert);
    auto grey = std::make_shared<ColorMatrixFilter>();
    grey->adjustSaturation(-1);   // cyan to its luma
    outer->setFilter(grey);
    auto* plain = stage().addChild(std::make_shared<Quad>(16, 16, 0x0000FF));
    plain->setPosition(40, 40);
    auto px = renderAll();
    EXPECT_TRUE(colorNear(px[10 * 64 + 10], 0xB3B3B3));
    EXPECT_TRUE(colorNear(px[48 * 64 + 48], 0x0000FF));   // later siblings draw as usual
}

TEST_F(FilterTest, DisplacementCutToTheTargetStaysSharpAndInPlace) {
    // A field a hundred screens wide (as the particle field with its far corner
    // markers): cut to the screen, the pass is drawn pixel for pixel, the map
    // stays where it lies in the whole field, and pixels move in from just
    // beyond the screen's edge.
    Sprite* field = addWideField(stage());
    auto map = Texture::fromColor(16, 16, 0xFFC08080);   // 10 points to the right everywhere
    auto f = std::make_shared<DisplacementMapFilter>(map, DisplacementMapFilter::Red, DisplacementMapFilter::Green, 40, 40);
    f->setMapX(3000);
    f->setMapY(3000);
    f->setMapScaleX(5);
    f->setMapScaleY(5);
    f->setResolution(0.2);   // what a pass over the whole field would need
    f->setClipToTarget(20);
    field->setFilter(f);
    auto px = renderAll();
    EXPECT_TRUE(colorNear(px[32 * 64 + 10], 0xFF0000));
    EXPECT_TRUE(colorNear(px[32 * 64 + 21], 0xFF0000)) << "the edge between the halves stays one pixel sharp";
    EXPECT_TRUE(colorNear(px[32 * 64 + 22], 0x00FF00));
    EXPECT_TRUE(colorNear(px[32 * 64 + 60], 0x0000FF)) << "moved in from beyond the screen";
    EXPECT_DOUBLE_EQ(f->passOffsetX(), 3000 - 20);

    // Turned off, the pass over the whole field is coarse: the edge blurs.
    f->setClipToTarget(-1);
    px = renderAll();
    EXPECT_FALSE(colorNear(px[32 * 64 + 21], 0xFF0000) && colorNear(px[32 * 64 + 22], 0x00FF00));
    EXPECT_DOUBLE_EQ(f->passOffsetX(), 0);
}

TEST_F(FilterTest, APassMadeAheadIsTheOneTheFirstDrawingCutToTheTargetUses) {
    // As the warp's filter, made during the count-down: its pass (larger than the
    // screen by the margin) exists before the first drawing, which draws the same.
    auto* field = stage().addChild(std::make_shared<Sprite>());
    addHalves(stage());
    field->addChild(stage().removeChildAt(1, false));
    for (double corner : {-3000.0, 3000.0}) {
        auto* marker = field->addChild(std::make_shared<Quad>(1, 1, 0x000000));
        marker->setPosition(corner, corner);
    }
    auto map = Texture::fromColor(16, 16, 0xFFC08080);
    auto make = [&] {
        auto f = fieldWarp(map);
        f->setClipToTarget(20);
        return f;
    };
    auto plain = make();
    field->setFilter(plain);
    const auto expected = renderAll();
    field->setFilter(nullptr);
    plain->dispose();

    auto ahead = make();
    const uint64_t before = GlTexture::liveBytes();
    ahead->preparePass(app().painter());
    // Made on the GPU worker, off the game thread: the game's textures take it
    // over when the first drawing wants it.
    EXPECT_EQ(GlTexture::liveBytes(), before) << "not made on the game thread";
    const auto [pw, ph] = ahead->passSize();
    EXPECT_GE(pw, kWidth + 40) << "the screen and the margin on every side";
    EXPECT_GE(ph, kHeight + 40);
    field->setFilter(ahead);
    EXPECT_EQ(renderAll(), expected);
    EXPECT_EQ(GlTexture::liveBytes() - before, uint64_t(pw) * uint64_t(ph) * 4) << "the pass made ahead, no other";
    EXPECT_EQ(ahead->passSize(), std::make_pair(pw, ph));
    // Without the cut there is no size to know ahead: nothing is made.
    auto uncut = make();
    uncut->setClipToTarget(-1);
    uncut->preparePass(app().painter());
    EXPECT_EQ(uncut->passSize(), std::make_pair(0, 0));
}

TEST_F(FilterTest, APassCutByTheEffectsReachIsWidenedOnlyAsFarAsItReaches) {
    // As the warp's filter: pixels move from at most `reach` points of the
    // target's middle, so each side is widened only as far as that reaches
    // beyond the target, and never past the margin.
    Sprite* field = addWideField(stage());
    auto map = Texture::fromColor(16, 16, 0xFFC08080);   // 10 points to the right everywhere
    auto make = [&](double margin, double reach) {
        auto f = fieldWarp(map);
        f->setClipToTarget(margin, reach);
        return f;
    };
    auto passBytes = [&](const std::shared_ptr<DisplacementMapFilter>& f) {
        f->preparePass(app().painter());
        const auto [w, h] = f->passSize();
        return uint64_t(w) * uint64_t(h) * 4;
    };
    // 32 points from the middle to each edge: a reach of 44 widens each side by 12.
    auto cut = make(20, 44);
    EXPECT_EQ(passBytes(cut), uint64_t{(kWidth + 24) * (kHeight + 24) * 4});
    field->setFilter(cut);
    auto px = renderAll();
    EXPECT_TRUE(colorNear(px[32 * 64 + 60], 0x0000FF)) << "moved in from within the reach";
    EXPECT_TRUE(colorNear(px[32 * 64 + 10], 0xFF0000));
    EXPECT_DOUBLE_EQ(cut->passOffsetX(), 3000 - 12);
    field->setFilter(nullptr);
    cut->dispose();
    // A reach past the margin is held to the margin: the pass of the plain cut.
    auto wide = make(20, 1000);
    EXPECT_EQ(passBytes(wide), uint64_t{(kWidth + 40) * (kHeight + 40) * 4});
    wide->dispose();
    // A reach within the target widens nothing.
    auto inner = make(20, 10);
    EXPECT_EQ(passBytes(inner), uint64_t{kWidth * kHeight * 4});
    inner->dispose();
}
