// Pictures of the galaxy map around Sol and of a star-system map, drawn
// offscreen with the application's own art and data. They are written as PNGs
// into the folder ORVANDEL_SHOT_DIR names; without it the test is skipped
// (loading the full galaxy pictures takes a while).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets/DBs.h"
#include "engine/display/Quad.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Painter.h"
#include "engine/textures/Bitmap.h"
#include "data/PlanetType.h"
#include "objects/ui/MapLinks.h"
#include "base/screen.h"
#include "root/Game.h"
#include "support/GlFixture.h"
#include "system/chances/PlanetConfig.h"
#include "system/chances/StarConfig.h"
#include "system/chances/StarSystemGenerator.h"
#include "universe/GalaxyMap.h"
#include "universe/Galaxy/GalaxyStars.h"
#include "universe/PlanetSystemMap.h"
#include "universe/maps/MapTestEnv.h"

namespace {

constexpr int kW = 960, kH = 540;

class MapScreenshots : public testing_support::GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        const char* dir = std::getenv("ORVANDEL_SHOT_DIR");
        if (!dir || !*dir) GTEST_SKIP() << "ORVANDEL_SHOT_DIR not set";
        outDir = dir;
        std::filesystem::create_directories(outDir);
        screen::reset();
        screen::width = kW;
        screen::height = kH;
        maptest::resetWorld();
        GalaxyStars::resetTables();   // the real pictures this time
        maptest::loadRealArtAndData();
        DBs::LoadDB();
    }
    void TearDown() override {
        maptest::resetWorld();
        screen::reset();
        GlFixture::TearDown();
    }
    // Draws the object on black into a kW x kH picture and writes it.
    void shoot(engine::DisplayObject& root, const std::string& file) {
        engine::RenderTexture rt(kW, kH, false);
        std::vector<uint32_t> px;
        engine::Quad black(kW, kH, 0x000000);
        rt.drawBundled([&] {
            rt.draw(black);
            rt.draw(root);
            px = engine::Painter::current()->readPixels(0, 0, kW, kH);
        });
        ASSERT_EQ(px.size(), static_cast<size_t>(kW) * kH);
        engine::Bitmap b(kW, kH);
        size_t lit = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                uint32_t c = px[static_cast<size_t>(y) * kW + x] | 0xFF000000u;
                if ((c & 0xFFFFFF) != 0) ++lit;
                b.setPixel32(x, y, c);
            }
        EXPECT_GT(lit, static_cast<size_t>(kW * kH / 20)) << file << " is nearly empty";
        EXPECT_TRUE(b.savePng(outDir + "/" + file)) << file;
    }
    std::string outDir;
};

TEST_F(MapScreenshots, GalaxyMapAroundSol) {
    auto map = std::make_shared<GalaxyMap>(nullptr);
    stage().addChild(map);
    map->Init(GalaxyMap::startX, GalaxyMap::startY);
    map->onEnterFrame(1.0 / 60);
    shoot(*map, "galaxy_map_sol.png");
    // Wider views: the neighbourhood with its labels and the galaxy picture.
    for (int i = 0; i < 3; ++i) {
        GalaxyMap::zoomOut = true;
        map->onEnterFrame(1.0 / 60);
    }
    shoot(*map, "galaxy_map_sol_75.png");
    for (int i = 0; i < 6; ++i) {
        GalaxyMap::zoomOut = true;
        map->onEnterFrame(1.0 / 60);
    }
    shoot(*map, "galaxy_map_sol_wide.png");
    map->Destroy();
}

TEST_F(MapScreenshots, StarSystemMap) {
    StarConfig::init();
    StarSystemGenerator::Bodies bodies = StarSystemGenerator::GenerateSystem(PlanetType::StarG_WhiteYellow, 1234567, nullptr);
    ASSERT_FALSE(bodies.empty());
    int n = 0;
    for (auto& b : bodies) {
        b->discovered = true;
        b->shortName = std::string(1, static_cast<char>('A' + n % 26));
        b->fullName = "Orvandel " + std::to_string(++n);
    }
    auto map = std::make_shared<PlanetSystemMap>(kW, kH, nullptr);
    stage().addChild(map);
    map->Draw(bodies, PlanetSystemMap::Objects{});
    map->onPlayerPosition(0, 0);
    shoot(*map, "system_map.png");
    map->SetZoom(4);
    shoot(*map, "system_map_zoom4.png");
    map->Destroy();
}

} // namespace
