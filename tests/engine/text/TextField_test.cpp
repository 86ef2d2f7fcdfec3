#include <gtest/gtest.h>

#include <algorithm>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "engine/rendering/Painter.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextField.h"
#include "engine/textures/GlTexture.h"
#include "support/GlFixture.h"

using namespace engine;
using testing_support::GlFixture;

namespace {
TextFormat fmt(const std::string& font, double size, uint32_t color = 0xFFFFFF) {
    TextFormat f;
    f.font = font;
    f.size = size;
    f.color = color;
    f.horizontalAlign = Align::Left;
    f.verticalAlign = Align::Top;
    return f;
}
} // namespace

TEST(TextLayout, BoundsGrowWithTextAndLines) {
    // Layout needs no GPU until drawn.
    GlFixture::app();
    TextField a(400, 100, "Hi", fmt("DejaVu Sans", 20));
    TextField b(400, 100, "Hi there, pilot", fmt("DejaVu Sans", 20));
    Rectangle ra = a.textBounds(), rb = b.textBounds();
    EXPECT_GT(ra.width, 10);
    EXPECT_GT(rb.width, ra.width * 3);
    EXPECT_NEAR(ra.height, rb.height, 8);
    EXPECT_LT(ra.height, 30);

    TextField two(400, 100, "Hi<br/>there", fmt("DejaVu Sans", 20));
    two.setIsHtmlText(true);
    EXPECT_EQ(two.numLines(), 2);
    EXPECT_GT(two.textBounds().height, ra.height * 1.8);
}

TEST(TextLayout, WordWrapKeepsLinesInsideTheBox) {
    GlFixture::app();
    TextField t(120, 200, "The quick brown fox jumps over the lazy dog near Sol", fmt("DejaVu Sans", 14));
    EXPECT_GE(t.numLines(), 3);
    EXPECT_LE(t.textBounds().right(), 120.5);
    t.setWordWrap(false);
    EXPECT_EQ(t.numLines(), 1);
    t.setAutoSize(TextFieldAutoSize::Horizontal);
    EXPECT_GT(t.boxWidth(), 300);
    EXPECT_GE(t.getBounds(&t).width, t.textBounds().width);
}

// A wrapped line keeps the box's margins on both sides: its glyphs end inside
// the box, however near the box's width the words come.
TEST(TextLayout, WrappedLinesKeepTheBoxsMargins) {
    GlFixture::app();
    const std::string text = "Your power plant feeds three stores: weapons, engines and systems, each of them";
    for (double width = 120; width <= 200; width += 1) {
        TextField f(width, 400, text, fmt("DejaVu Sans", 11));
        f.setWordWrap(true);
        const Rectangle r = f.textBounds();
        EXPECT_GE(r.x, 0) << width;
        EXPECT_LE(r.right(), width) << width;
    }
}

// Text is never drawn under the smallest size: a smaller format is raised to
// it, and fields already laid out follow when it changes.
TEST(TextLayout, TheSmallestSizeRaisesSmallerText) {
    GlFixture::app();
    TextField small(400, 100, "core modules", fmt("DejaVu Sans", 7));
    TextField large(400, 100, "core modules", fmt("DejaVu Sans", 12));
    const double smallW = small.textBounds().width, largeW = large.textBounds().width;
    TextField::setSmallestSize(9);
    EXPECT_DOUBLE_EQ(small.drawnSize(), 9);
    EXPECT_DOUBLE_EQ(large.drawnSize(), 12);
    EXPECT_GT(small.textBounds().width, smallW * 1.15);
    EXPECT_DOUBLE_EQ(large.textBounds().width, largeW);
    TextField::setSmallestSize(0);
    EXPECT_DOUBLE_EQ(small.drawnSize(), 7);
    EXPECT_DOUBLE_EQ(small.textBounds().width, smallW);
}

TEST(TextLayout, LongPathsBreakAfterASlash) {
    GlFixture::app();
    const TextFormat f = fmt("DejaVu Sans", 14);
    TextField folder(400, 40, "/documents/", f);
    TextField name(400, 40, "StarsStations.json", f);
    TextField almost(400, 40, "/documents/StarsStat", f);
    // Too narrow for the whole path, wide enough for the folder and part of the name.
    TextField path(almost.textBounds().width + 1, 200, "/documents/StarsStations.json", f);
    path.setWordWrap(true);
    EXPECT_EQ(path.numLines(), 2);
    // Two whole lines, the folder and the name: the wider of them sets the width.
    EXPECT_NEAR(path.textBounds().width, std::max(folder.textBounds().width, name.textBounds().width), 1.5);
}

// A field knows when its wrap had to cut a word too wide for the box (the
// layout check reports it): words wrapped at their spaces, a path broken
// after a slash or inside a file's name, and a word that fits, are no cut.
TEST(TextLayout, AWordTooWideForTheBoxIsKnownToBeCut) {
    GlFixture::app();
    const TextFormat f = fmt("DejaVu Sans", 14);
    TextField word(400, 40, "EXPLORATION", f);
    const double wordW = word.textBounds().width;
    struct Case {
        const char* text;
        double width;
        bool cut;
    } cases[] = {
        {"EXPLORATION", wordW * 0.8, true},
        {"EXPLORATION", wordW + 6, false},
        {"Trade exploration combat", wordW + 6, false},
        {"/documents/StarsStationsAndPlanetsOfTheGalaxy.json", wordW, false},
    };
    for (const Case& c : cases) {
        TextField t(c.width, 200, c.text, f);
        t.setWordWrap(true);
        EXPECT_EQ(t.breaksAWord(), c.cut) << c.text << " in " << c.width;
    }
}

TEST(TextLayout, AlignmentMovesTheText) {
    GlFixture::app();
    TextFormat f = fmt("DejaVu Sans", 16);
    TextField left(300, 40, "Dock", f);
    f.horizontalAlign = Align::Right;
    TextField right(300, 40, "Dock", f);
    f.horizontalAlign = Align::Center;
    TextField centre(300, 40, "Dock", f);
    EXPECT_LT(left.textBounds().x, 10);
    EXPECT_GT(right.textBounds().right(), 290);
    EXPECT_NEAR(centre.textBounds().x + centre.textBounds().width / 2, 150, 4);
}

using TextRender = GlFixture;

TEST_F(TextRender, HtmlColoursDrawPerCharacter) {
    auto t = stage().addChild(std::make_shared<TextField>(kWidth, kHeight, "", fmt("DejaVu Sans", 28)));
    t->setIsHtmlText(true);
    t->setText("<font color='#FF0000'>W</font>W");
    auto px = renderAll();
    int red = 0, white = 0;
    for (uint32_t p : px) {
        int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF;
        if (r > 200 && g < 40) ++red;
        if (r > 200 && g > 200) ++white;
    }
    EXPECT_GT(red, 20);
    EXPECT_GT(white, 20);
}

TEST_F(TextRender, MissingCharactersComeFromAFallbackFace) {
    // The pixel face has no star; it must be drawn from the default face, not as a box.
    ASSERT_FALSE(FontLibrary::resolve("basis33").empty());
    GlyphCache& cache = GlyphCache::instance();
    int pixel = cache.openFace(FontLibrary::resolve("basis33"));
    ASSERT_FALSE(cache.hasChar(pixel, 0x2605));
    auto t = stage().addChild(std::make_shared<TextField>(kWidth, kHeight, "\xE2\x98\x85", fmt("basis33", 32)));
    auto lit = [](const std::vector<uint32_t>& px) {
        int n = 0;
        for (uint32_t p : px) n += (p & 0xFF) > 128;
        return n;
    };
    int withFallback = lit(renderAll());
    Rectangle fallbackBounds = t->textBounds();
    t->setFormat(fmt("DejaVu Sans", 32));
    int direct = lit(renderAll());
    // The same star (line metrics differ, so only its place may move).
    EXPECT_GT(direct, 50);
    EXPECT_EQ(withFallback, direct);
    EXPECT_EQ(fallbackBounds.width, t->textBounds().width);
}

TEST_F(TextRender, BitmapFontsStayCrisp) {
    ASSERT_TRUE(BitmapFont::registerFont("console", "basis33", 16));
    auto t = stage().addChild(std::make_shared<TextField>(kWidth, kHeight, "ABC", fmt("console", 32)));
    auto px = renderAll();
    int lit = 0, partial = 0;
    for (uint32_t p : px) {
        int v = p & 0xFF;
        if (v > 250) ++lit;
        else if (v > 5) ++partial;
    }
    EXPECT_GT(lit, 60);
    EXPECT_EQ(partial, 0);
    EXPECT_FALSE(BitmapFont::registerFont("none", "basis33", 0));
    BitmapFont::reset();
    (void)t;
}

TEST_F(TextRender, BitmapFontsDrawnSmallerKeepEveryStroke) {
    // A row of one-texel strokes in a pixel face, drawn at its own size under
    // a parent scaled down (a radial menu made to fit a small screen): every
    // stroke must leave ink, none may fall between the pixels sampled.
    ASSERT_TRUE(BitmapFont::registerFont("console", "basis33", 16));
    const std::string strokes = "||||||||";
    auto holder = stage().addChild(std::make_shared<Sprite>());
    auto t = std::make_shared<TextField>(kWidth * 2, kHeight, strokes, fmt("console", 16));
    holder->addChild(t);
    auto inkColumns = [&](double scale) {
        holder->setScale(scale);
        const auto px = renderAll();
        // Runs of columns with ink anywhere in them.
        int runs = 0;
        bool inRun = false;
        for (int x = 0; x < kWidth; ++x) {
            bool ink = false;
            for (int y = 0; y < kHeight && !ink; ++y) ink = (px[y * kWidth + x] & 0xFF) > 20;
            if (ink && !inRun) ++runs;
            inRun = ink;
        }
        return runs;
    };
    const int whole = inkColumns(1);
    ASSERT_EQ(whole, static_cast<int>(strokes.size()));
    for (double scale : {0.8, 0.65, 0.55}) EXPECT_EQ(inkColumns(scale), whole) << "scale " << scale;
    BitmapFont::reset();
}

TEST_F(TextRender, ANewGlyphSendsOnlyItsOwnRectangle) {
    GlyphCache& cache = GlyphCache::instance();
    int face = cache.openFace(FontLibrary::resolve("DejaVu Sans"));
    ASSERT_GE(face, 0);
    cache.glyph(face, 31, 'A');
    cache.pageTexture();  // the page as it stands
    const uint64_t before = GlTexture::uploadedBytes();
    GlyphInfo q = cache.glyph(face, 31, 'Q');
    ASSERT_GT(q.pw * q.ph, 0);
    auto page = cache.pageTexture();
    // The page keeps one byte a pixel (the glyph's coverage).
    EXPECT_EQ(GlTexture::uploadedBytes() - before, static_cast<uint64_t>(q.pw) * q.ph);
    // Nothing new: nothing is sent; the glyph still draws.
    cache.pageTexture();
    EXPECT_EQ(GlTexture::uploadedBytes() - before, static_cast<uint64_t>(q.pw) * q.ph);
    stage().addChild(std::make_shared<TextField>(kWidth, kHeight, "Q", fmt("DejaVu Sans", 31)));
    int lit = 0;
    for (uint32_t p : renderAll()) lit += (p & 0xFF) > 128;
    EXPECT_GT(lit, 30);
}

TEST_F(TextRender, AFullPageDoublesAndKeepsItsGlyphs) {
    GlyphCache::reset();
    GlyphCache& cache = GlyphCache::instance();
    int face = cache.openFace(FontLibrary::resolve("DejaVu Sans"));
    ASSERT_GE(face, 0);
    EXPECT_EQ(cache.pageSize(), 1024);
    // A field laid out on the small page draws after the page has grown.
    auto early = stage().addChild(std::make_shared<TextField>(kWidth, kHeight, "Q", fmt("DejaVu Sans", 31)));
    renderAll();
    const GlyphInfo q = cache.glyph(face, 31, 'Q');
    const uint32_t generation = cache.generation();
    // Large glyphs until the first page is full.
    for (uint32_t cp = 'A'; cp <= 'Z' && cache.pageSize() == 1024; ++cp)
        for (int size = 150; size <= 400 && cache.pageSize() == 1024; size += 50) cache.glyph(face, size, cp);
    ASSERT_EQ(cache.pageSize(), 2048);
    EXPECT_GT(cache.generation(), generation);
    const GlyphInfo again = cache.glyph(face, 31, 'Q');
    EXPECT_EQ(again.px, q.px);
    EXPECT_EQ(again.py, q.py);
    int lit = 0;
    for (uint32_t p : renderAll()) lit += (p & 0xFF) > 128;
    EXPECT_GT(lit, 30);
    (void)early;
    GlyphCache::reset();
}

TEST(FontFiles, AFamilyRegisteredAfterItWasAskedForIsFoundAnew) {
    // The answers are kept; a family changed since must not be answered from what was kept.
    const std::string mono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
    const std::string sans = FontLibrary::resolve("DejaVu Sans");
    ASSERT_FALSE(sans.empty());
    EXPECT_EQ(FontLibrary::resolve("Late Family"), sans);  // unknown: the default face
    FontLibrary::registerFamily("Late Family", mono);
    EXPECT_EQ(FontLibrary::resolve("Late Family"), mono);
    EXPECT_EQ(FontLibrary::resolve("late family", true), mono);  // no bold file: the regular one
}

TEST(TextLayout, AKeptMeasureFollowsTheSmallestSizeAndTheFontsKnown) {
    // A text's box is kept; what changes the box since must give it anew.
    GlFixture::app();
    const TextFormat small = fmt("DejaVu Sans", 8);
    const auto before = TextField::measureBox("Kept measures", small, -1);
    TextField field(1, 1, "Kept measures", small);
    field.setWordWrap(false);
    field.setAutoSize(TextFieldAutoSize::BothDirections);
    EXPECT_EQ(before, std::make_pair(field.boxWidth(), field.boxHeight()));
    TextField::setSmallestSize(16);
    const auto raised = TextField::measureBox("Kept measures", small, -1);
    TextField::setSmallestSize(0);
    EXPECT_GT(raised.first, before.first * 1.5);
    EXPECT_EQ(TextField::measureBox("Kept measures", small, -1), before);
    // A bitmap font registered again at another size under the same name.
    ASSERT_TRUE(BitmapFont::registerFont("kept-measure-font", "DejaVu Sans", 10));
    const auto ten = TextField::measureBox("Kept measures", fmt("kept-measure-font", 10), -1);
    ASSERT_TRUE(BitmapFont::registerFont("kept-measure-font", "DejaVu Sans Mono", 10));
    EXPECT_NE(TextField::measureBox("Kept measures", fmt("kept-measure-font", 10), -1), ten);
}
