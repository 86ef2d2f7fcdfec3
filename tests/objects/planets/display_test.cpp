// The display stage of a body on a GPU context: the surface image turning
// under its round mask, the baked displacement, a star's corona, and
// textures released once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/display/Image.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/filters/DisplacementMapFilter.h"
#include "engine/rendering/Painter.h"
#include "engine/textures/Bitmap.h"
#include "engine/particles/PDParticleSystem.h"
#include "engine/textures/Texture.h"
#include "objects/Planets/PlanetDisplays.h"
#include "objects/Planets/PlanetNew.h"
#include "data/PlanetType.h"
#include "support/GlFixture.h"
#include "base/Rndm.h"

namespace {

class PlanetDisplayTest : public testing_support::GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        PlanetNew::resetStatics();
        Rndm::resetInstance();
    }
    void TearDown() override {
        bodies.reset();  // the corona's art goes while its GPU context stands
        PlanetNew::resetStatics();
        Rndm::resetInstance();
        GlFixture::TearDown();
    }
    // What the bodies of the test's game share.
    std::shared_ptr<PlanetDisplays> bodies = std::make_shared<PlanetDisplays>();
};

TEST_F(PlanetDisplayTest, SurfaceScrollsUnderItsRoundMask) {
    bodies->displayEnabled = true;
    auto body = std::make_shared<PlanetNew>(PlanetType::planetIcy, 150, 0, 0, "", 12, 40, bodies);
    ASSERT_TRUE(body->planetTexture);
    ASSERT_TRUE(body->planetImage);
    const double ps = body->planetSize;
    ASSERT_GT(ps, 10);
    ASSERT_LT(ps, 60);
    // The surface is three discs wide: one window of it shows through the mask.
    EXPECT_NEAR(body->planetImage->width(), 3 * ps, 3.0);
    stage().addChild(body);
    body->setPosition(kWidth / 2 - ps / 2, kHeight / 2 - ps / 2);
    EXPECT_NE(pixelAt(kWidth / 2, kHeight / 2) & 0xFFFFFF, 0u) << "the disc shows";
    const int corner = static_cast<int>(ps * 0.42);
    EXPECT_EQ(pixelAt(kWidth / 2 - corner, kHeight / 2 - corner) & 0xFFFFFF, 0u) << "the mask cuts the square image round";
    EXPECT_EQ(pixelAt(0, 0) & 0xFFFFFF, 0u);

    const double x0 = body->planetImage->x();
    body->Update(1.0 / 60);
    EXPECT_NEAR(body->planetImage->x(), body->planetImageX, 1e-9);
    EXPECT_NE(body->planetImage->x(), x0) << "the body turns";

    body->Destroy();
    body->Destroy();
    EXPECT_EQ(stage().numChildren(), 0);
    EXPECT_FALSE(body->planetTexture);
}

TEST_F(PlanetDisplayTest, DisplacementIsBakedOnceAndStarsGetACorona) {
    auto map = engine::Texture::fromColor(16, 16, 0xFFC08080);
    bodies->atlases.displacement = [&](const std::string&) { return map; };
    bodies->displayEnabled = true;
    auto rocky = std::make_shared<PlanetNew>(PlanetType::planetRocky, 250, 0, 0, "", 5, 100, bodies);
    ASSERT_TRUE(rocky->planetImage);
    EXPECT_FALSE(rocky->planetImage->filter()) << "no filter runs while the body is shown";
    EXPECT_FALSE(rocky->params.displacementMap) << "the map is let go once baked";
    EXPECT_TRUE(rocky->planetImage->mask());
    EXPECT_FALSE(rocky->particals);
    rocky->Destroy();

    auto star = std::make_shared<PlanetNew>(PlanetType::StarG_WhiteYellow, 5800, 0, 0, "", 7, 100, bodies);
    ASSERT_TRUE(star->particals) << "a star has its particle corona";
    EXPECT_EQ(star->particals->parent(), star.get());
    EXPECT_GT(star->particals->numParticles(), 0) << "already full when first shown";
    EXPECT_FALSE(star->planetBlink) << "stars have light, not a blink";
    star->Destroy();
    EXPECT_FALSE(star->particals);
}

namespace {
// A texture's pixels (premultiplied ARGB), drawn one to one into a target of its size.
std::vector<uint32_t> pixelsOf(const std::shared_ptr<engine::Texture>& t, int& w, int& h) {
    w = static_cast<int>(std::ceil(t->width()));
    h = static_cast<int>(std::ceil(t->height()));
    engine::RenderTexture target(w, h, true);
    auto image = std::make_shared<engine::Image>(t);
    std::vector<uint32_t> px;
    target.drawBundled([&] {
        target.draw(*image);
        px = engine::Painter::current()->readPixels(0, 0, w, h);
    });
    return px;
}

// A picture through a displacement map the usual way: the image scaled as
// the body shows it, drawn into a filter pass and read through the filter.
std::shared_ptr<engine::Texture> bakedThroughAPass(const PlanetNew::ArgbBitmap& picture, uint32_t color, double alpha,
                                                   const std::shared_ptr<engine::Texture>& map, double ps,
                                                   double displFactor, double displacement, bool shrink) {
    engine::Bitmap b(picture.width, picture.height, 0);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) b.setPixel32(x, y, picture.get(x, y));
    auto image = std::make_shared<engine::Image>(engine::Texture::fromBitmap(b));
    image->setScale(1 / displFactor);
    image->setColor(color);
    image->setAlpha(alpha);
    const double f = std::min(1.0, 500.0 / std::max(1.0, image->width()));
    auto filter = std::make_shared<engine::DisplacementMapFilter>(
        map, engine::DisplacementMapFilter::Red, engine::DisplacementMapFilter::Green, 1,
        shrink ? displacement * f : displacement);
    filter->setMapScaleX(ps * 3.0 / map->width());
    filter->setMapScaleY(ps / map->height());
    image->setScaleY((ps + 2 * displacement) / ps / displFactor);
    filter->setMapY(displacement * f);
    image->setFilter(filter);
    if (f < 1) {
        image->setScaleX(image->scaleX() * f);
        image->setScaleY(image->scaleY() * f);
        filter->setMapScaleX(image->width() / map->width());
        filter->setMapScaleY(image->height() / map->height());
    }
    return PlanetNew::MakeTexture(*image);
}
} // namespace

// A body bakes its displacement in one draw straight from its picture; what it
// shows matches the picture drawn through the filter as any object is (scaled
// into a pass, then displaced), small and shrunk for the bake alike, the
// atmosphere in its tint and alpha.
TEST_F(PlanetDisplayTest, TheOneDrawBakeShowsWhatTheFilterShows) {
    // A map that moves every column and row by its own amount.
    engine::Bitmap mapBits(16, 16, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            mapBits.setPixel32(x, y, 0xFF000000u | static_cast<uint32_t>(64 + x * 8) << 16 |
                                         static_cast<uint32_t>(200 - y * 9) << 8);
    auto map = engine::Texture::fromBitmap(mapBits);
    bodies->atlases.displacement = [&](const std::string&) { return map; };
    bodies->atlases.main = [&](const std::string& name) {
        return name == "map_atmosphere" ? PlanetNew::TextureList{map} : PlanetNew::TextureList{};
    };
    bodies->displayEnabled = true;
    for (int size : {60, 400}) {   // shown as it is; shrunk for the bake (wider than 500 points)
        SCOPED_TRACE(size);
        auto body = std::make_shared<PlanetNew>(PlanetType::planetEarth, 290, 0, 0, "", 31, size, bodies);
        ASSERT_TRUE(body->planetImage && body->atmosphereImage());
        const double ps = body->planetSize;
        struct Layer {
            const char* name;
            std::shared_ptr<engine::Texture> ours, usual;
        } layers[] = {
            {"surface", body->planetImage->texture(),
             bakedThroughAPass(body->bitmapData, 0xFFFFFF, 1, map, ps, body->displFactor,
                               body->params.surfaceDisplacement, true)},
            {"atmosphere", body->atmosphereImage()->texture(),
             bakedThroughAPass(body->bitmapDataAtmosphere, body->params.tintColor & 0xFFFFFF,
                               body->params.atmosphereAlpha, map, ps, body->displFactor,
                               static_cast<int32_t>(body->atmosphereDisplacementInUse * ps / 60), false)},
        };
        for (const Layer& layer : layers) {
            SCOPED_TRACE(layer.name);
            ASSERT_TRUE(layer.ours && layer.usual);
            int w = 0, h = 0, uw = 0, uh = 0;
            const std::vector<uint32_t> ours = pixelsOf(layer.ours, w, h);
            const std::vector<uint32_t> usual = pixelsOf(layer.usual, uw, uh);
            ASSERT_EQ(w, uw);
            ASSERT_EQ(h, uh);
            double sum = 0, sumOurs = 0, sumUsual = 0;
            size_t far = 0;
            for (size_t i = 0; i < ours.size(); ++i) {
                int worst = 0;
                for (int shift : {0, 8, 16, 24}) {
                    const int a = testing_support::channel(ours[i], shift), b = testing_support::channel(usual[i], shift);
                    sum += std::abs(a - b);
                    sumOurs += a;
                    sumUsual += b;
                    worst = std::max(worst, std::abs(a - b));
                }
                if (worst > 24) ++far;
            }
            const double n = static_cast<double>(ours.size()) * 4;
            // Measured: within half a level on average, a few pixels in a thousand on band edges.
            EXPECT_LT(sum / n, 1.5) << "the same picture, but for the blur of one resampling less";
            EXPECT_NEAR(sumOurs / n, sumUsual / n, 0.5) << "no lighter or darker";
            EXPECT_LT(far / (n / 4), 0.01);
        }
        body->Destroy();
    }
}

TEST_F(PlanetDisplayTest, PreparedArtIsSharedNotDisposed) {
    auto art = engine::Texture::fromColor(8, 8, 0xFF336699);
    bodies->atlases.main = [&](const std::string& prefix) {
        return prefix == "map_Earth" ? PlanetNew::TextureList{art} : PlanetNew::TextureList{};
    };
    bodies->displayEnabled = true;
    auto earth = std::make_shared<PlanetNew>(PlanetType::planetEarth, 290, 0, 0, "Earth", 3, -1, bodies);
    EXPECT_EQ(earth->planetTexture, art);
    earth->Destroy();
    auto again = std::make_shared<PlanetNew>(PlanetType::planetEarth, 290, 0, 0, "Earth", 3, -1, bodies);
    ASSERT_TRUE(again->planetImage);
    EXPECT_NEAR(again->planetImage->height(), again->planetSize, 1e-6) << "prepared art is scaled to the disc";
    stage().addChild(again);
    again->setPosition(32 - again->planetSize / 2.0, 32 - again->planetSize / 2.0);
    EXPECT_TRUE(testing_support::colorNear(pixelAt(32, 32), 0x336699)) << "the shared art still draws after the first body went";
}

TEST_F(PlanetDisplayTest, PicturesPaintedInTheBackgroundMatchAndKeepTheDrawOrder) {
    using P = PlanetType;
    bodies->displayEnabled = true;
    struct Made {
        std::vector<uint32_t> surface, atmosphere;
        double after = 0;
    };
    // One body of each painter path (earth, gas, icy, star, black hole), each
    // made with the pictures painted here and in the background.
    const P* types[] = {P::planetEarth, P::planetGasGiantType1, P::planetIcy, P::StarG_WhiteYellow, P::BlackHole};
    for (const P* t : types) {
        Made made[2];
        for (int spread = 0; spread < 2; ++spread) {
            bodies->spreadDisplayBuilds = spread == 1;
            Rndm::resetInstance();
            auto body = std::make_shared<PlanetNew>(t, 290, 0, 0, "", 77, 120, bodies);
            made[spread].after = Rndm::Float(0, 1); // the next draw of the shared stream
            if (spread) {
                EXPECT_FALSE(body->planetSprite) << "the display waits for its turn";
                EXPECT_EQ(bodies->waiting.size(), 1u);
                for (int i = 0; i < 2000 && PlanetNew::BuildPendingDisplays(*bodies, 50) > 0; ++i) body->awaitPictures();
                EXPECT_EQ(bodies->waiting.size(), 0u);
            }
            EXPECT_TRUE(body->displayBuilt()) << t->_typeName;
            EXPECT_TRUE(body->planetSprite) << t->_typeName;
            made[spread].surface = body->bitmapData.argb;
            made[spread].atmosphere = body->bitmapDataAtmosphere.argb;
            body->Destroy();
        }
        EXPECT_EQ(made[0].after, made[1].after) << t->_typeName << ": the same draws in the same order";
        EXPECT_EQ(made[0].surface, made[1].surface) << t->_typeName;
        EXPECT_EQ(made[0].atmosphere, made[1].atmosphere) << t->_typeName;
    }
}

TEST_F(PlanetDisplayTest, AQueuedDisplayIsBuiltAStepAFrameAndShownWhenWhole) {
    auto map = engine::Texture::fromColor(16, 16, 0xFFC08080);
    bodies->atlases.displacement = [&](const std::string&) { return map; };
    bodies->atlases.main = [&](const std::string& prefix) {
        return prefix == "map_atmosphere" ? PlanetNew::TextureList{map} : PlanetNew::TextureList{};
    };
    bodies->displayEnabled = true;
    bodies->spreadDisplayBuilds = true;
    auto body = std::make_shared<PlanetNew>(PlanetType::planetEarth, 290, 0, 0, "", 21, 200, bodies);
    body->awaitPictures();
    int calls = 0;
    while (PlanetNew::BuildPendingDisplays(*bodies, 0) > 0 && calls < 10) {
        ++calls;
        EXPECT_FALSE(body->displayBuilt());
        EXPECT_EQ(body->numChildren(), 0) << "nothing shows before the display is whole";
    }
    EXPECT_GE(calls, 2) << "a zero budget takes one step a call";
    EXPECT_TRUE(body->displayBuilt());
    EXPECT_FALSE(body->planetImage->filter()) << "both bakes ran";
    EXPECT_EQ(body->numChildren(), 1);
    body->Destroy();

    // A body gone halfway through its build lets go of all it made.
    auto half = std::make_shared<PlanetNew>(PlanetType::planetEarth, 290, 0, 0, "", 22, 200, bodies);
    half->awaitPictures();
    PlanetNew::BuildPendingDisplays(*bodies, 0);
    half->Destroy();
    EXPECT_FALSE(half->planetTexture);
    EXPECT_EQ(bodies->waiting.size(), 0u);
}

// A run on the frames builds a fixed number of steps a frame, waiting for a
// body still being painted, so the body is whole after the same frame every run.
TEST_F(PlanetDisplayTest, AFixedStepBudgetBuildsThatManyStepsWhateverThePainting) {
    bodies->displayEnabled = true;
    bodies->spreadDisplayBuilds = true;
    for (int fixedSteps : {1, 2}) {
        SCOPED_TRACE(fixedSteps);
        // Big bodies, so the painting is still going when the first build starts.
        auto a = std::make_shared<PlanetNew>(PlanetType::planetEarth, 290, 0, 0, "", 41, 400, bodies);
        auto b = std::make_shared<PlanetNew>(PlanetType::planetGasGiantType1, 290, 0, 0, "", 42, 400, bodies);
        int calls = 0;
        while (PlanetNew::BuildPendingDisplays(*bodies, 1e9, fixedSteps) > 0 && calls < 20) ++calls;
        EXPECT_EQ(calls + 1, 8 / fixedSteps) << "four steps a body, never more or fewer a call";
        EXPECT_TRUE(a->displayBuilt());
        EXPECT_TRUE(b->displayBuilt());
        a->Destroy();
        b->Destroy();
    }
}

TEST_F(PlanetDisplayTest, ABodyGoneWhileItsPicturesArePaintedLeavesNothingBehind) {
    bodies->displayEnabled = true;
    bodies->spreadDisplayBuilds = true;
    for (int i = 0; i < 6; ++i) {
        auto body = std::make_shared<PlanetNew>(PlanetType::planetEarth, 290, 0, 0, "", 300 + i, 400, bodies);
        if (i % 2) body->Destroy(); // gone at once, the painting called off or waited for
    }
    EXPECT_EQ(bodies->waiting.size(), 0u) << "no body left in the queue after it went";
    auto last = std::make_shared<PlanetNew>(PlanetType::planetIcy, 150, 0, 0, "", 9, 60, bodies);
    last->awaitPictures();
    for (int i = 0; i < 10 && PlanetNew::BuildPendingDisplays(*bodies, 50) > 0; ++i) {
    }
    EXPECT_TRUE(last->displayBuilt());
}

// The bodies keep what they share: one that outlives the game's hold on it is
// still painted, and the painter ends with the last body, never before.
TEST_F(PlanetDisplayTest, ThePainterLastsAsLongAsTheBodiesItPaints) {
    bodies->displayEnabled = true;
    bodies->spreadDisplayBuilds = true;
    std::weak_ptr<PlanetDisplays> shared = bodies;
    auto body = std::make_shared<PlanetNew>(PlanetType::planetEarth, 290, 0, 0, "", 51, 400, bodies);
    auto gone = std::make_shared<PlanetNew>(PlanetType::planetGasGiantType1, 290, 0, 0, "", 52, 400, bodies);
    PlanetDisplays& kept = *bodies;
    bodies.reset();
    ASSERT_FALSE(shared.expired()) << "the bodies hold it";
    body->awaitPictures();
    EXPECT_FALSE(body->bitmapData.empty()) << "painted after the game let go";
    for (int i = 0; i < 10 && PlanetNew::BuildPendingDisplays(kept, 50) > 0; ++i) {
    }
    EXPECT_TRUE(body->displayBuilt());
    body->Destroy();
    body.reset();
    EXPECT_FALSE(shared.expired());
    gone.reset();
    EXPECT_TRUE(shared.expired()) << "the painter went with the last body";
}

} // namespace
