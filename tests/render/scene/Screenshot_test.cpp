// Headless pictures of the title background and of a space scene. They are
// drawn offscreen and checked for content; with ORVANDEL_SHOT_DIR set they are
// also written there as PNG files (and the vector atlases are rasterised, so
// that dust, halo and streaks show their real art) to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Juggler.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/events/Bus.h"
#include "engine/rendering/Painter.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "objects/GameObject.h"
#include "objects/Planets/PlanetNew.h"
#include "data/PlanetType.h"
#include "render/MainMenuBG.h"
#include "render/Render.h"
#include "render/SpaceBackground.h"
#include "render/SpacePartical.h"
#include "render/SpaceParticalsSystem.h"
#include "base/screen.h"
#include "root/Game.h"
#include "root/Main.h"
#include "support/GlFixture.h"
#include "system/EventData/BG_Data.h"
#include "system/Events.h"
#include "base/Rndm.h"
#include "system/VectorToRaster/DynamicAtlas.h"
#include "system/VectorToRaster/VectorSheet.h"

namespace {

constexpr int kShotW = 480, kShotH = 320;

const char* shotDir() {
    const char* d = std::getenv("ORVANDEL_SHOT_DIR");
    return d && *d ? d : nullptr;
}

std::string asset(const std::string& rel) { return std::string(ORVANDEL_SOURCE_DIR) + "/assets/" + rel; }

// Draws an object into an offscreen picture of the shot size.
engine::Bitmap snapshot(engine::DisplayObject& object) {
    engine::RenderTexture rt(kShotW, kShotH, true, 1.0);
    rt.clear(0x000000, 1);
    std::vector<uint32_t> px;
    rt.drawBundled([&] {
        rt.draw(object);
        if (engine::Painter* p = engine::Painter::current()) px = p->readPixels(0, 0, kShotW, kShotH);
    });
    engine::Bitmap bmp(kShotW, kShotH);
    for (int y = 0; y < kShotH && !px.empty(); ++y)
        for (int x = 0; x < kShotW; ++x)
            bmp.setPixel32(x, y, 0xFF000000 | px[static_cast<size_t>(y) * kShotW + x]);
    return bmp;
}

int litPixels(const engine::Bitmap& b) {
    int n = 0;
    for (int y = 0; y < b.height(); y += 2)
        for (int x = 0; x < b.width(); x += 2) n += (b.getPixel32(x, y) & 0xFFFFFF) > 0x0A0A0A;
    return n;
}

void save(const engine::Bitmap& b, const std::string& name) {
    if (const char* dir = shotDir()) {
        EXPECT_TRUE(b.savePng(std::string(dir) + "/" + name));
    }
}

class ScreenshotTest : public testing_support::GlFixture {
protected:
    static void SetUpTestSuite() {
        app();
        Game::MAIN_SPRITES = engine::TextureAtlas::fromFiles(asset("atlases/main.png"), asset("atlases/main.xml"));
        auto stars = engine::TextureAtlas::fromFiles(asset("atlases/Stars.png"), asset("atlases/Stars.xml"));
        if (stars) Game::AM->addTextureAtlas("Stars", stars);
        if (shotDir()) {
            auto make = [](const char* sheet, const char* name, double scale) {
                auto vs = VectorSheet::load(sheet);
                return vs ? DynamicAtlas::fromMovieClipContainer(*vs, name, scale, 0, true, false) : nullptr;
            };
            Game::VECTOR_SPRITES = make("Atlas1", "txtr_main", 1);
            Game::VECTOR_SPRITES_STATIONS = make("AtlasStations1", "txtr_stations", 0.75);
            Game::VECTOR_SYSTEM_MAP = make("AtlasSystem", "txtr_sysmap", 0.8);
            Game::VECTOR_SPRITES_ANOMALIES = make("AtlasAnomalies", "txtr_anom", 1.3);
            Game::VECTOR_SPRITES_STATIONS_scale = 0.75;
        }
    }
    static void TearDownTestSuite() {
        Game::MAIN_SPRITES.reset();
        Game::VECTOR_SPRITES.reset();
        Game::VECTOR_SPRITES_STATIONS.reset();
        Game::VECTOR_SYSTEM_MAP.reset();
        Game::VECTOR_SPRITES_ANOMALIES.reset();
        Game::AM->removeTextureAtlas("Stars", true);
        SpaceBackground::resetStatics();
        SpacePartical::resetTextures();
    }
    void SetUp() override {
        GlFixture::SetUp();
        screen::reset();
        screen::width = kShotW;
        screen::height = kShotH;
        screen::maxSide = kShotW;
        screen::minSide = kShotH;
        Main::screenWidth = kShotW;
        Main::screenHeight = kShotH;
        Render::resetStatics();
        SpaceParticalsSystem::resetStatics();
        SpaceBackground::resetStatics();
        SpacePartical::resetTextures();
    }
};

} // namespace

TEST_F(ScreenshotTest, TitleBackground) {
    auto bg = std::make_shared<MainMenuBG>([] { return 0.3; });   // the "Pencil" nebula
    EXPECT_EQ(bg->nebulaName, Game::AM->getTextureAtlas("Stars") ? "NebulaPencil" : "");
    ASSERT_NE(bg->hyperSpace, nullptr);
    // Half a second opens the spotlight; then a few frames at a fixed clock.
    app().juggler().advanceTime(0.6);
    for (int i = 1; i <= 10; ++i) bg->onEnterFrameAt(i * 100.0);
    engine::Bitmap shot = snapshot(*bg);
    EXPECT_GT(litPixels(shot), 500);
    save(shot, "title_background.png");
    bg->Destroy();
    EXPECT_EQ(bg->spaceBg, nullptr);
}

TEST_F(ScreenshotTest, SpaceScene) {
    Render::viewScale = Render::viewScaleDest = 0.7;
    auto render = std::make_shared<Render>();
    Rndm::seed(42);
    const std::vector<uint32_t> nebula = {0xFF102050, 0xFF5A1E6E, 0xFF000000, 0xFF0A3040};
    render->SetNebulaColors(&nebula, 12, "Test", PlanetType::StarG_WhiteYellow, 40);
    engine::Bus::get().dispatchEventWith(Events::BG_COLOR_CHANGED, false,
                                         BG_Data(0xFF1A2238, 1.5, 200, 150, {}));
    auto cam = std::make_shared<GameObject>(0, 0);
    cam->setPosition(300, 200);
    cam->speedX = 40;   // fast enough to streak the dust
    render->SetCamera(cam.get());
    std::vector<std::shared_ptr<GameObject>> objects;
    const uint32_t colours[] = {0xC0C8D0, 0xD08040, 0x60A0E0};
    for (int i = 0; i < 12; ++i) {
        auto o = std::make_shared<GameObject>(0, 0);
        auto q = std::make_shared<engine::Quad>(18, 10, colours[i % 3]);
        q->alignPivot();
        o->addChild(q);
        o->setPosition(300 + (i % 4) * 70 - 100, 200 + (i / 4) * 60 - 60);
        o->setRotation(i * 0.4);
        o->depth = i % 3;
        objects.push_back(o);
        render->Add(o.get());
    }
    for (int i = 0; i < 25; ++i) {
        render->Update(0.1);
        app().juggler().advanceTime(0.1);
    }
    engine::Bitmap shot = snapshot(*render);
    EXPECT_GT(litPixels(shot), 500);
    save(shot, "space_scene.png");
    render->Destroy();
}

// The flight sky stays a backdrop: on a phone-sized screen a dense star field
// (the busiest sectors give 40 stars, 25 stamps each) of the stamps' own
// alphas and size leaves only a small share of pixels as bright as a ship's
// hull (ships are picked out by their markers).
TEST_F(ScreenshotTest, FlightSkyLeavesShipsStandingOut) {
    struct Case {
        uint32_t density;
        double maxBrightShare;   // pixels with a channel over 0xA0
        double maxLitShare;      // pixels with a channel over 0x30
    };
    for (const Case& c : {Case{25 * 25, 0.01, 0.1}, Case{40 * 25, 0.016, 0.16}}) {
        auto sky = std::make_shared<SpaceBackground>(kShotW, kShotH, 0);
        sky->Draw(2024, c.density, nullptr, 10, 0.5, true);
        engine::Bitmap shot = snapshot(*sky);
        int bright = 0, lit = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const uint32_t p = shot.getPixel32(x, y);
                const uint32_t top = std::max({(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF});
                bright += top > 0xA0;
                lit += top > 0x30;
            }
        const double n = static_cast<double>(kShotW) * kShotH;
        EXPECT_LT(bright / n, c.maxBrightShare) << "density " << c.density;
        EXPECT_LT(lit / n, c.maxLitShare) << "density " << c.density;
        EXPECT_GT(lit, 0) << "density " << c.density;
        if (c.density == 40 * 25) save(shot, "flight_sky.png");
        sky->Destroy();
    }
}
