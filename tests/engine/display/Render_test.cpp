#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <tuple>

#include "engine/anim/Juggler.h"
#include "engine/display/Canvas.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/filters/ColorMatrixFilter.h"
#include "engine/rendering/Painter.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/GlTexture.h"
#include "engine/textures/Texture.h"
#include "support/GlFixture.h"

using namespace engine;
using testing_support::colorNear;
using testing_support::GlFixture;

using RenderTest = GlFixture;

namespace {
uint32_t mix(uint32_t a, uint32_t b, double f) {
    uint32_t out = 0;
    for (int s : {16, 8, 0}) {
        double v = ((a >> s) & 0xFF) * f + ((b >> s) & 0xFF) * (1 - f);
        out |= static_cast<uint32_t>(std::lround(v)) << s;
    }
    return out;
}
uint32_t perChannel(uint32_t a, uint32_t b, double (*fn)(double, double)) {
    uint32_t out = 0;
    for (int s : {16, 8, 0}) {
        double v = fn(((a >> s) & 0xFF) / 255.0, ((b >> s) & 0xFF) / 255.0);
        out |= static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)) << s;
    }
    return out;
}
// A picture drawn pixel for pixel (no smoothing) at (x, y) on the stage.
Image* addSharpPicture(Stage& stage, const std::shared_ptr<Texture>& t, double x, double y) {
    auto* img = stage.addChild(std::make_shared<Image>(t));
    img->setTextureSmoothing(TextureSmoothing::None);
    img->setPosition(x, y);
    return img;
}
} // namespace

TEST_F(RenderTest, BlendModes) {
    const uint32_t back = 0x804020, front = 0x40C0FF;
    struct Case { BlendMode mode; double alpha; uint32_t expected; };
    const double h = 0.5;
    const Case cases[] = {
        {BlendMode::Normal, 1.0, front},
        {BlendMode::Normal, h, mix(front, back, h)},
        {BlendMode::Add, 1.0, perChannel(front, back, [](double f, double b) { return f + b; })},
        {BlendMode::Add, h, perChannel(front, back, [](double f, double b) { return f * 0.5 + b; })},
        {BlendMode::Multiply, 1.0, perChannel(front, back, [](double f, double b) { return f * b; })},
        {BlendMode::Multiply, h, perChannel(front, back, [](double f, double b) { return f * 0.5 * b + b * 0.5; })},
        {BlendMode::Screen, 1.0, perChannel(front, back, [](double f, double b) { return f + b * (1 - f); })},
        {BlendMode::Screen, h, perChannel(front, back, [](double f, double b) { return f * 0.5 + b * (1 - f * 0.5); })},
    };
    for (const Case& c : cases) {
        stage().removeChildren(0, -1, true);
        stage().addChild(std::make_shared<Quad>(kWidth, kHeight, back));
        auto q = std::make_shared<Quad>(kWidth, kHeight, front);
        q->setBlendMode(c.mode);
        q->setAlpha(c.alpha);
        stage().addChild(q);
        EXPECT_TRUE(colorNear(pixelAt(10, 10), c.expected)) << "mode " << static_cast<int>(c.mode) << " alpha " << c.alpha;
    }
}

TEST_F(RenderTest, AlphaMultipliesDownTheTreeWithVertexAlpha) {
    auto outer = stage().addChild(std::make_shared<Sprite>());
    auto inner = outer->addChild(std::make_shared<Sprite>());
    auto q = inner->addChild(std::make_shared<Quad>(kWidth, kHeight, 0xFFFFFF));
    outer->setAlpha(0.5);
    inner->setAlpha(0.5);
    EXPECT_TRUE(colorNear(pixelAt(5, 5), 0x404040));
    q->setVertexAlpha(0, 0.0);   // the top-left corner fades out
    EXPECT_LT(testing_support::channel(pixelAt(0, 0), 16), 8);
    outer->setVisible(false);
    EXPECT_TRUE(colorNear(pixelAt(5, 5), 0x000000));
}

TEST_F(RenderTest, PivotRotationAndMirroring) {
    auto q = stage().addChild(std::make_shared<Quad>(20, 10, 0xFF0000));
    q->setVertexColor(1, 0x00FF00);   // top-right corner green to see mirroring
    q->setVertexColor(3, 0x00FF00);
    q->setPivotX(10);
    q->setPivotY(5);
    q->setPosition(32, 32);
    EXPECT_NE(pixelAt(24, 32) & 0xFFFFFF, 0u);
    EXPECT_EQ(pixelAt(32, 24) & 0xFFFFFF, 0u);
    q->setRotation(M_PI / 2);   // now 10 wide and 20 tall around (32, 32)
    EXPECT_EQ(pixelAt(24, 32) & 0xFFFFFF, 0u);
    EXPECT_NE(pixelAt(32, 24) & 0xFFFFFF, 0u);
    // The right edge turned downwards: green at the bottom.
    EXPECT_GT(testing_support::channel(pixelAt(32, 40), 8), testing_support::channel(pixelAt(32, 40), 16));
    q->setRotation(0);
    q->setScaleX(-1);   // mirrored: green on the left
    EXPECT_GT(testing_support::channel(pixelAt(24, 32), 8), testing_support::channel(pixelAt(24, 32), 16));
}

TEST_F(RenderTest, MasksClipAndInvert) {
    auto content = stage().addChild(std::make_shared<Quad>(kWidth, kHeight, 0xFF0000));
    auto mask = std::make_shared<Canvas>();
    mask->beginFill(0xFFFFFF);
    mask->drawCircle(32, 32, 16);
    content->setMask(mask);
    auto px = renderAll();
    auto at = [&](int x, int y) { return px[static_cast<size_t>(y) * kWidth + x] & 0xFFFFFF; };
    EXPECT_EQ(at(32, 32), 0xFF0000u);
    EXPECT_EQ(at(18, 18), 0u);   // inside the circle's box, outside the circle
    EXPECT_EQ(at(2, 2), 0u);
    content->setMask(mask, true);
    px = renderAll();
    EXPECT_EQ(at(32, 32), 0u);
    EXPECT_EQ(at(2, 2), 0xFF0000u);
    // Nested: a masked child inside a masked parent shows only the overlap.
    content->setMask(nullptr);
    content->removeFromParent(true);
    auto parent = stage().addChild(std::make_shared<Sprite>());
    auto child = parent->addChild(std::make_shared<Quad>(kWidth, kHeight, 0x00FF00));
    parent->setMask(std::make_shared<Quad>(40, 40));
    auto childMask = std::make_shared<Quad>(40, 40);
    childMask->setPosition(20, 20);
    child->setMask(childMask);
    px = renderAll();
    EXPECT_EQ(at(30, 30), 0x00FF00u);
    EXPECT_EQ(at(10, 10), 0u);
    EXPECT_EQ(at(50, 50), 0u);
}

TEST_F(RenderTest, RenderTextureKeepsDrawingsUntilCleared) {
    RenderTexture rt(32, 32);
    Quad red(8, 8, 0xFF0000);
    rt.draw(red);   // top-left corner
    Quad blue(8, 8, 0x0000FF);
    blue.setPosition(24, 24);
    rt.draw(blue);  // bottom-right corner, the red one stays
    auto img = stage().addChild(std::make_shared<Image>(rt.texture()));
    img->setTextureSmoothing(TextureSmoothing::None);
    auto px = renderAll();
    auto at = [&](int x, int y) { return px[static_cast<size_t>(y) * kWidth + x] & 0xFFFFFF; };
    EXPECT_EQ(at(2, 2), 0xFF0000u);
    EXPECT_EQ(at(29, 29), 0x0000FFu);
    EXPECT_EQ(at(16, 16), 0u);
    rt.clear();
    px = renderAll();
    EXPECT_EQ(at(2, 2), 0u);

    RenderTexture once(32, 32, false);   // not persistent: each draw starts empty
    once.draw(red);
    once.draw(blue);
    img->setTexture(once.texture());
    px = renderAll();
    EXPECT_EQ(at(2, 2), 0u);
    EXPECT_EQ(at(29, 29), 0x0000FFu);
}

TEST_F(RenderTest, MasksClipInsideRenderTexturesAndFilteredObjects) {
    // Render targets take their stencil with the first mask: drawings before
    // it and after it, and the screen's own masks, all clip as on the screen.
    auto at = [&](const std::vector<uint32_t>& px, int x, int y) { return px[static_cast<size_t>(y) * kWidth + x] & 0xFFFFFF; };
    RenderTexture rt(64, 64);
    Quad plain(8, 8, 0x0000FF);
    rt.draw(plain);
    Quad red(64, 64, 0xFF0000);
    auto hole = std::make_shared<Quad>(16, 16);
    hole->setPosition(24, 24);
    red.setMask(hole);
    for (int i = 0; i < 2; ++i) rt.draw(red);
    auto img = stage().addChild(std::make_shared<Image>(rt.texture()));
    img->setTextureSmoothing(TextureSmoothing::None);
    auto px = renderAll();
    EXPECT_EQ(at(px, 2, 2), 0x0000FFu);
    EXPECT_EQ(at(px, 30, 30), 0xFF0000u);
    EXPECT_EQ(at(px, 20, 30), 0u);
    img->removeFromParent(true);

    auto* holder = stage().addChild(std::make_shared<Sprite>());
    auto* green = holder->addChild(std::make_shared<Quad>(64, 64, 0x00FF00));
    auto window = std::make_shared<Quad>(20, 20);
    window->setPosition(10, 10);
    green->setMask(window);
    holder->setFilter(std::make_shared<ColorMatrixFilter>());
    for (int frame = 0; frame < 2; ++frame) {
        px = renderAll();
        EXPECT_EQ(at(px, 15, 15), 0x00FF00u) << frame;
        EXPECT_EQ(at(px, 40, 40), 0u) << frame;
    }

    // A mask on the display list beside what it clips, inside a filtered
    // object away from the origin (a body's round mask under a colour filter):
    // the window stays where it stands on the screen.
    auto* body = stage().addChild(std::make_shared<Sprite>());
    body->setPosition(36, 36);
    auto* surface = body->addChild(std::make_shared<Quad>(28, 28, 0x0000FF));
    auto* round = body->addChild(std::make_shared<Quad>(8, 8));
    round->setPosition(4, 4);
    surface->setMask(round->shared_from_this());
    body->setFilter(std::make_shared<ColorMatrixFilter>());
    px = renderAll();
    EXPECT_EQ(at(px, 44, 44), 0x0000FFu);
    EXPECT_EQ(at(px, 58, 58), 0u);
}

TEST_F(RenderTest, ImagesOfOneAtlasShareDrawCalls) {
    Bitmap b(16, 16, 0xFFFFFFFF);
    auto tex = Texture::fromBitmap(b);
    auto a = Texture::fromTexture(tex, Rectangle(0, 0, 8, 8));
    auto c = Texture::fromTexture(tex, Rectangle(8, 8, 8, 8));
    for (int i = 0; i < 500; ++i) {
        auto img = stage().addChild(std::make_shared<Image>(i % 2 ? a : c));
        img->setPosition(i % 64, (i * 7) % 64);
        img->setRotation(i * 0.1);
        img->setColor(0x10000 * (i % 255) + 0x80);
        img->setAlpha(0.5);
    }
    renderAll();
    EXPECT_LE(app().painter().lastFrameDrawCount(), 2);
    // Disposing a sub-texture leaves the atlas usable.
    a->dispose();
    EXPECT_FALSE(c->base() == nullptr);
    EXPECT_NE(pixelAt(10, 10) & 0xFFFFFF, 0u);
}

// Pictures of two atlases taken in turn (a star and the ring over it, star after
// star) take a draw call for each atlas where the pairs lie apart; a picture
// over one drawn in between is still drawn over it.
TEST_F(RenderTest, PicturesOfTwoAtlasesTakenInTurnShareDrawCallsWhereApart) {
    auto red = Texture::fromBitmap(Bitmap(4, 4, 0xFFFF0000));
    auto blue = Texture::fromBitmap(Bitmap(4, 4, 0xFF0000FF));
    auto picture = [this](const std::shared_ptr<Texture>& t, double x, double y, double alpha) {
        addSharpPicture(stage(), t, x, y)->setAlpha(alpha);
    };
    for (int i = 0; i < 36; ++i) {
        const double x = (i % 6) * 10 + 1, y = (i / 6) * 10 + 1;
        picture(red, x, y, 1);
        picture(blue, x + 2, y + 2, 0.5);   // half over its red one
    }
    picture(red, 3, 3, 1);   // over the first pair's blue one
    const auto px = renderAll();
    auto at = [&](int x, int y) { return px[static_cast<size_t>(y) * kWidth + x] & 0xFFFFFF; };
    EXPECT_LE(app().painter().lastFrameDrawCount(), 3);
    const uint32_t half = mix(0x0000FF, 0xFF0000, 0.5);
    EXPECT_TRUE(colorNear(at(13, 13), half)) << std::hex << at(13, 13);
    EXPECT_TRUE(colorNear(at(54, 54), half)) << std::hex << at(54, 54);
    EXPECT_TRUE(colorNear(at(55, 53), mix(0x0000FF, 0, 0.5))) << std::hex << at(55, 53);
    EXPECT_EQ(at(51, 51), 0xFF0000u);
    EXPECT_EQ(at(4, 4), 0xFF0000u);
    EXPECT_EQ(at(6, 6), 0xFF0000u);
}

// A picture whose pixels change while drawings of it still wait in a batch (a
// text's glyph page taking new glyphs as the frame is drawn) shows in those
// drawings as it stood when they were made: the picture tells the painter that
// holds them, whichever painter is the process's current one.
TEST_F(RenderTest, APictureChangedWhileItsDrawingsWaitShowsThemAsTheyWereMade) {
    for (const bool current : {true, false}) {
        SCOPED_TRACE(current ? "the painter is the current one" : "no painter is current");
        stage().removeChildren(0, -1, true);
        auto picture = Texture::fromBitmap(Bitmap(4, 4, 0xFFFF0000));
        auto other = Texture::fromBitmap(Bitmap(4, 4, 0xFF0000FF));
        struct Repaint : Sprite {
            std::shared_ptr<Texture> texture;
            bool current = true;
            void render(Painter&) override {
                Painter* was = Painter::current();
                if (!current) Painter::setCurrent(nullptr);
                std::vector<uint8_t> px(4 * 4 * 4, 0);
                for (size_t i = 0; i < px.size(); i += 4) px[i + 1] = px[i + 3] = 255;
                texture->base()->uploadRegion(0, 0, 4, 4, px.data());
                Painter::setCurrent(was);
            }
        };
        auto place = [this](const std::shared_ptr<Texture>& t, double x) { addSharpPicture(stage(), t, x, 2); };
        place(picture, 2);
        place(other, 20);
        auto repaint = std::make_shared<Repaint>();
        repaint->texture = picture;
        repaint->current = current;
        stage().addChild(repaint);
        place(picture, 40);
        const auto px = renderAll();
        auto at = [&](int x, int y) { return px[static_cast<size_t>(y) * kWidth + x] & 0xFFFFFF; };
        EXPECT_EQ(at(3, 3), 0xFF0000u);
        EXPECT_EQ(at(21, 3), 0x0000FFu);
        EXPECT_EQ(at(41, 3), 0x00FF00u);
        EXPECT_EQ(picture->base()->pendingIn(), nullptr) << "drawn: nothing of it waits";
    }
}

// Drawings faded so far that not a pixel of them shows take no draw call and do
// not end the batch they fall in (the galaxy map zoomed well out fades hundreds
// of star markers to that): the pixels stay as they are without them.
TEST_F(RenderTest, DrawingsFadedPastAPixelTakeNoDrawCallAndLeaveThePixels) {
    auto shown = Texture::fromBitmap(Bitmap(8, 8, 0xFF40C0FF));
    auto faded = Texture::fromBitmap(Bitmap(8, 8, 0xFFFF2000));
    stage().addChild(std::make_shared<Quad>(kWidth, kHeight, 0x202020));
    std::vector<DisplayObject*> fadedOnes;
    for (int i = 0; i < 200; ++i) {
        const bool fade = i % 2 == 1;
        auto img = stage().addChild(std::make_shared<Image>(fade ? faded : shown));
        img->setPosition((i * 5) % 60, (i * 11) % 60);
        img->setAlpha(fade ? 0.001 : 0.6);
        if (fade) fadedOnes.push_back(img);
    }
    const auto with = renderAll();
    EXPECT_LE(app().painter().lastFrameDrawCount(), 2);
    for (DisplayObject* f : fadedOnes) f->setVisible(false);
    EXPECT_EQ(renderAll(), with);
}

// ...but a mask's shape marks where its object shows whatever its alphas, and
// the blend mode None writes even a transparent drawing.
TEST_F(RenderTest, TransparentMasksStillClipAndBlendNoneStillWrites) {
    auto content = stage().addChild(std::make_shared<Quad>(kWidth, kHeight, 0xFF0000));
    auto window = std::make_shared<Quad>(20, 20);
    for (int corner = 0; corner < 4; ++corner) window->setVertexAlpha(corner, 0);
    window->setPosition(10, 10);
    content->setMask(window);
    auto px = renderAll();
    auto at = [&](int x, int y) { return px[static_cast<size_t>(y) * kWidth + x] & 0xFFFFFF; };
    EXPECT_EQ(at(15, 15), 0xFF0000u);
    EXPECT_EQ(at(40, 40), 0u);
    content->setMask(nullptr);
    auto over = stage().addChild(std::make_shared<Quad>(kWidth, kHeight, 0x00FF00));
    over->setBlendMode(BlendMode::None);
    over->setAlpha(0.001);
    px = renderAll();
    EXPECT_EQ(at(40, 40), 0u);
}

TEST_F(RenderTest, NineSliceKeepsCornersAndTilesRepeat) {
    // A 12x12 picture: 4-point red border, green centre.
    Bitmap b(12, 12, 0xFFFF0000);
    for (int y = 4; y < 8; ++y)
        for (int x = 4; x < 8; ++x) b.setPixel32(x, y, 0xFF00FF00);
    auto img = stage().addChild(std::make_shared<Image>(Texture::fromBitmap(b)));
    img->setTextureSmoothing(TextureSmoothing::None);
    img->setScale9Grid(Rectangle(4, 4, 4, 4));
    img->setScale(5);   // 60x60: the border stays 4 points wide
    auto px = renderAll();
    auto at = [&](int x, int y) { return px[static_cast<size_t>(y) * kWidth + x] & 0xFFFFFF; };
    EXPECT_EQ(at(2, 30), 0xFF0000u);
    EXPECT_EQ(at(6, 30), 0x00FF00u);
    EXPECT_EQ(at(30, 30), 0x00FF00u);
    EXPECT_EQ(at(57, 30), 0xFF0000u);
    EXPECT_NEAR(img->width(), 60, 1e-9);
}

TEST_F(RenderTest, BrokenImagesGiveNothingAndNoCrash) {
    EXPECT_EQ(Texture::fromPngFile("/nonexistent/file.png"), nullptr);
    const uint8_t junk[] = {0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_TRUE(Bitmap::decodePng(junk, sizeof junk, "junk").empty());
    stage().addChild(std::make_shared<Image>(nullptr));
    EXPECT_EQ(pixelAt(1, 1) & 0xFFFFFF, 0u);
}

TEST(BitmapFiles, PicturesLargerThanTheGameTakesAreRefused) {
    const std::string path = ::testing::TempDir() + "/bitmap_sides.png";
    for (auto [w, h, taken] : {std::tuple{Bitmap::kMaxSide, 1, true}, std::tuple{Bitmap::kMaxSide + 1, 1, false},
                               std::tuple{1, Bitmap::kMaxSide + 1, false}}) {
        ASSERT_TRUE(Bitmap(w, h, 0xFF00FF00).savePng(path));
        Bitmap fromFile = Bitmap::loadPng(path);
        EXPECT_EQ(!fromFile.empty(), taken) << w << " x " << h;
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(!Bitmap::decodePng(bytes.data(), bytes.size(), "sides").empty(), taken) << w << " x " << h;
    }
    std::remove(path.c_str());
}

TEST(BitmapFiles, AChunkLongerThanTheFileIsRefusedBeforeDecoding) {
    const std::string path = ::testing::TempDir() + "/bitmap_chunk.png";
    ASSERT_TRUE(Bitmap(32, 32, 0xFF00FF00).savePng(path));
    std::vector<uint8_t> bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    EXPECT_FALSE(Bitmap::decodePng(bytes.data(), bytes.size(), "whole").empty());
    // The picture data claims about 1.2 GB of a file of a few hundred bytes.
    const size_t idat = std::string(bytes.begin(), bytes.end()).find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    const uint8_t claim[4] = {0x49, 0x63, 0x00, 0xA3};
    std::copy(claim, claim + 4, bytes.begin() + static_cast<std::ptrdiff_t>(idat - 4));
    EXPECT_TRUE(Bitmap::decodePng(bytes.data(), bytes.size(), "claim").empty());
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    EXPECT_TRUE(Bitmap::loadPng(path).empty());
    std::remove(path.c_str());
}

TEST_F(RenderTest, TweensOnTheDefaultJugglerMoveDisplayObjects) {
    auto q = stage().addChild(std::make_shared<Quad>(8, 8, 0xFFFFFF));
    app().juggler().tween(q, 0.5, {{"x", 40}, {"alpha", 0.0}});
    for (int i = 0; i < 15; ++i) app().step();   // a quarter second at 60 frames a second
    EXPECT_NEAR(q->x(), 20, 1.5);
    EXPECT_NEAR(q->alpha(), 0.5, 0.05);
    app().juggler().removeTweens(q);
    app().step();
    EXPECT_NEAR(q->x(), 20, 1.5);
}
