// The display stage of a body on a GPU context: the surface image turning
// under its round mask, the baked displacement, a star's corona, and
// textures released once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <memory>
#include <vector>

#include "engine/display/Image.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/filters/DisplacementMapFilter.h"
#include "engine/rendering/Painter.h"
#include "engine/textures/Bitmap.h"
#include "engine/particles/PDParticleSystem.h"
#include "engine/textures/GlTexture.h"
#include "engine/textures/Texture.h"
#include "engine/geom/Rectangle.h"
#include "base/GameGlobals.h"
#include "system/Save/SaveStore.h"
#include "system/Save/SettingsSave.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/geom/Matrix.h"
#include "objects/Planets/PlanetDisplays.h"
#include "objects/Planets/Asteroid.h"
#include "objects/Planets/PlanetNew.h"
#include "objects/Planets/PlanetSputAst.h"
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
    filter->setMapY(shrink ? displacement * f : displacement);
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
    ASSERT_TRUE(earth->planetTexture);
    EXPECT_EQ(earth->planetTexture->height(), art->height()) << "the art, repeated to three discs' width";
    EXPECT_EQ(earth->planetTexture->width(), 3 * art->height());
    earth->Destroy();
    EXPECT_FALSE(art->base()->disposed()) << "the shared art is let go, not disposed";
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

namespace {
// The body drawn alone into a target of its disc's size, its disc's pixels
// read back (the body stays on the stage, where its mask is placed).
std::vector<uint32_t> discOf(PlanetNew& body, int side) {
    engine::RenderTexture target(side, side, true);
    std::vector<uint32_t> px;
    const engine::Matrix at;   // the body at the target's origin
    target.drawBundled([&] {
        target.draw(body, &at);
        px = engine::Painter::current()->readPixels(0, 0, side, side);
    });
    return px;
}

std::shared_ptr<engine::TextureAtlas> gameAtlas(const std::string& name) {
    const std::string dir = std::string(ORVANDEL_SOURCE_DIR) + "/assets/atlases/";
    return engine::TextureAtlas::fromFiles(dir + name + ".png", dir + name + ".xml");
}
} // namespace

// A body in flight turns by sliding its surface image, three discs wide,
// under its round mask: from x = -2 s, where the turning starts it, to 0,
// then back. Whether the surface was painted (and baked with the game's
// displacement maps, wider than the bake's 500 points) or is the prepared art
// of a named body, the image is three discs wide and its right third repeats
// its left, so the disc shows the same whole surface at x = -2 s as at x = 0,
// not a sliver at its left edge. The display is built over frames, as in flight.
TEST_F(PlanetDisplayTest, ATurningBodyShowsItsWholeDiscWhereItsTurningStarts) {
    const auto displacement = gameAtlas("displacmentTextures");
    const auto main = gameAtlas("main");
    ASSERT_TRUE(displacement && main);
    bodies->atlases.displacement = [&](const std::string& name) { return displacement->getTexture(name); };
    bodies->atlases.main = [&](const std::string& prefix) { return main->getTextures(prefix); };
    bodies->displayEnabled = true;
    bodies->spreadDisplayBuilds = true;
    using P = PlanetType;
    struct Case {
        const P* type;
        int size;
        const char* name;
    } cases[] = {{P::planetEarth, 400, ""},        {P::planetGasGiantType1, 700, ""}, {P::planetIcy, 300, ""},
                 {P::StarG_WhiteYellow, 600, ""}, {P::planetEarth, 300, "Earth"},    {P::planetGasGiantType1, 400, "Jupiter"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type->_typeName) + " " + c.name);
        auto body = std::make_shared<PlanetNew>(c.type, 290, 0, 0, c.name, 61, c.size, bodies);
        stage().addChild(body);
        // Two steps a frame, the frames drawn and the body turned in between, as a run on the frames builds it.
        for (int frame = 0; frame < 20 && PlanetNew::BuildPendingDisplays(*bodies, 1e9, 2) > 0; ++frame) {
            body->Update(1.0 / 60);
            renderAll();
        }
        ASSERT_TRUE(body->displayBuilt());
        ASSERT_TRUE(body->planetImage);
        const int ps = body->planetSize;
        if (*c.name) {
            EXPECT_TRUE(body->hasTextureOrig) << "shown from its prepared art";
        } else {
            EXPECT_GT(3 * ps, 500) << "wide enough to be shrunk for the bake";
            EXPECT_FALSE(body->params.displacementMap) << "the map was baked in";
        }
        EXPECT_NEAR(body->planetImage->width(), 3 * ps, 3.0) << "three discs wide as shown";
        if (body->atmosphereImage()) body->atmosphereImage()->setVisible(false);   // the surface alone
        body->planetImage->setX(0);
        const std::vector<uint32_t> atStart = discOf(*body, ps);
        body->planetImage->setX(-2.0 * ps);
        const std::vector<uint32_t> atEnd = discOf(*body, ps);
        ASSERT_EQ(atStart.size(), atEnd.size());
        // Every pixel well inside the disc: covered at both places, and the same surface.
        size_t inside = 0, bare = 0, differ = 0;
        for (int y = 0; y < ps; ++y) {
            for (int x = 0; x < ps; ++x) {
                const double dx = x + 0.5 - ps / 2.0, dy = y + 0.5 - ps / 2.0;
                if (dx * dx + dy * dy > 0.9 * 0.9 * ps * ps / 4) continue;
                ++inside;
                const uint32_t a = atStart[static_cast<size_t>(y) * ps + x];
                const uint32_t b = atEnd[static_cast<size_t>(y) * ps + x];
                if ((b & 0xFFFFFF) == 0 || (b >> 24) < 250) ++bare;
                if (!testing_support::colorNear(a, b, 24)) ++differ;
            }
        }
        ASSERT_GT(inside, 0u);
        EXPECT_LT(static_cast<double>(bare) / inside, 0.01) << "the disc is covered where the turning starts";
        EXPECT_LT(static_cast<double>(differ) / inside, 0.02) << "the right third repeats the left";
        body->Destroy();
    }
}

// The angle towards the star, given before the display is built, turns the
// shading, blink and outer shadow once they are made, and the satellites'
// pictures, not their orbits; given later, it turns them at once.
TEST_F(PlanetDisplayTest, TheLightAngleTurnsTheShadingAndTheSatellitesPictures) {
    auto art = engine::Texture::fromColor(32, 32, 0xFF808080);
    bodies->atlases.planets = [&](const std::string&) { return PlanetNew::TextureList{art}; };
    bodies->displayEnabled = true;
    bodies->spreadDisplayBuilds = true;
    auto body = std::make_shared<PlanetSputAst>(PlanetType::planetRocky, 250, 0, 0, 3, 0, "", 17, bodies);
    ASSERT_EQ(body->gameObjects.size(), 4u);
    std::vector<double> orbits;
    for (size_t i = 1; i < body->gameObjects.size(); ++i) orbits.push_back(body->gameObjects[i]->rotation());
    body->UpdateRotation(2.0);
    ASSERT_FALSE(body->planet->displayBuilt());
    for (int frame = 0; frame < 20 && PlanetNew::BuildPendingDisplays(*bodies, 1e9, 2) > 0; ++frame) body->Update(1.0 / 60);
    ASSERT_TRUE(body->planet->displayBuilt());
    for (double angle : {2.0, -1.0}) {
        SCOPED_TRACE(angle);
        body->UpdateRotation(angle);
        for (const auto& shade : {body->planet->planetInnerShadow, body->planet->planetBlink,
                                  body->planet->planetOuterShadow}) {
            ASSERT_TRUE(shade);
            EXPECT_NEAR(shade->rotation(), angle, 1e-12);
        }
        for (size_t i = 1; i < body->gameObjects.size(); ++i) {
            auto* rock = dynamic_cast<Asteroid*>(body->gameObjects[i].get());
            ASSERT_TRUE(rock && rock->img);
            EXPECT_NEAR(rock->img->rotation(), angle, 1e-12) << "the picture turns";
            EXPECT_EQ(rock->rotation(), orbits[i - 1]) << "the orbit does not";
        }
    }
    // The unturned picture stands where the orbit puts its top left.
    auto* rock = dynamic_cast<Asteroid*>(body->gameObjects[1].get());
    rock->setImageRotation(0);
    const engine::Rectangle b = rock->img->getBounds(rock);
    EXPECT_NEAR(b.x, rock->imgX, 1e-9);
    EXPECT_NEAR(b.y, rock->imgY, 1e-9);
    body->Destroy();
}

// When the GPU has no room left for a body's pictures, the player's planet
// detail drops to medium and is saved at once; the body stays as far as it
// was built and later bodies are drawn at the medium drawing factor.
TEST_F(PlanetDisplayTest, NoRoomForABodysTexturesLowersThePlanetDetailAndSavesIt) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("orvandel_planet_memory_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto store = std::make_shared<SaveStore>();
    store->folder = dir.string();
    GameGlobals::save_settings = SettingsSave::LoadSettings(4, store);
    ASSERT_TRUE(GameGlobals::save_settings);
    bodies->displayEnabled = true;
    bodies->spreadDisplayBuilds = true;
    struct Case {
        const char* when;
        uint64_t room;   // bytes left for the body's textures
    } cases[] = {{"no room for the surface", 1000}, {"room for the pictures, none for the bakes", 0}};
    auto map = engine::Texture::fromColor(16, 16, 0xFFC08080);
    bodies->atlases.displacement = [&](const std::string&) { return map; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        GameGlobals::save_settings->_settings.graphics_planets_displ = 1;
        ASSERT_TRUE(GameGlobals::save_settings->SaveSettings());
        auto body = std::make_shared<PlanetNew>(PlanetType::planetEarth, 290, 0, 0, "", 71, 300, bodies);
        EXPECT_DOUBLE_EQ(body->displFactor, 0.5);
        body->awaitPictures();
        const uint64_t pictures = body->bitmapData.argb.size() * 4 + body->bitmapDataAtmosphere.argb.size() * 4;
        engine::GlTexture::setBudget(engine::GlTexture::liveBytes() + (c.room ? c.room : pictures + 1000));
        for (int frame = 0; frame < 20 && PlanetNew::BuildPendingDisplays(*bodies, 1e9, 2) > 0; ++frame) {
        }
        engine::GlTexture::setBudget(0);
        EXPECT_TRUE(body->displayBuilt()) << "nothing is tried again";
        EXPECT_EQ(body->numChildren(), 0) << "the body stays as far as it was built";
        EXPECT_DOUBLE_EQ(GameGlobals::save_settings->_settings.graphics_planets_displ, 0.5);
        auto saved = SettingsSave::LoadSettings(4, store);
        ASSERT_TRUE(saved);
        EXPECT_DOUBLE_EQ(saved->_settings.graphics_planets_displ, 0.5) << "saved at once";
        auto later = std::make_shared<PlanetNew>(PlanetType::planetEarth, 290, 0, 0, "", 72, 300, bodies);
        EXPECT_DOUBLE_EQ(later->displFactor, 0.4);
        for (int frame = 0; frame < 20 && PlanetNew::BuildPendingDisplays(*bodies, 1e9, 2) > 0; ++frame) {
        }
        EXPECT_EQ(later->numChildren(), 1) << "with room again, a body is whole";
        body->Destroy();
        later->Destroy();
    }
    GameGlobals::save_settings = nullptr;
    fs::remove_all(dir);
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
