#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "base/GameAtlases.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/geom/Point.h"
#include "engine/geom/Rectangle.h"
#include "engine/text/TextField.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "objects/Planets/AsteroidSpace.h"
#include "render/HyperSpaceEffect.h"
#include "render/HyperSpacePartical.h"
#include "render/SpacePartical.h"
#include "render/SpaceParticalsSystem.h"
#include "render/loadScreen.h"
#include "base/screen.h"
#include "engine/Convert.h"
#include "system/AsteroidInfo.h"
#include "system/Events.h"
#include "base/Rndm.h"

namespace {

// A field whose unseeded draws are all 0.25, so that its parts stand where a test expects them.
SpaceParticalsSystem::Hooks quarterDraws() {
    SpaceParticalsSystem::Hooks h;
    h.unseededRandom = [] { return 0.25; };
    return h;
}

constexpr double kPi = 3.141592653589793;

class FieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        screen::reset();
        screen::maxSide = 800;
        SpaceParticalsSystem::resetStatics();
        SpacePartical::resetTextures();
        field = std::make_shared<SpaceParticalsSystem>(3, 0.15, 2, 1.5, 0x44FFFFFF, 1, 1.5, quarterDraws());
    }
    void TearDown() override {
        field->Destroy();
        field.reset();
        SpaceParticalsSystem::resetStatics();
        engine::Bus::reset();
    }
    // The minable asteroids, hidden away from the origin.
    std::vector<AsteroidSpace*> minable() {
        std::vector<AsteroidSpace*> out;
        for (const auto& info : field->partInfo)
            if (info.ast && !info.ast->isBGSteroid) {
                info.ast->setVisible(false);
                info.ast->setPosition(5000, 5000);
                out.push_back(info.ast);
            }
        return out;
    }
    std::shared_ptr<SpaceParticalsSystem> field;
};

} // namespace

TEST_F(FieldTest, LayoutOfTheFixedPartList) {
    // 3 stars, 2 smoke, 3 storm, 20 streaks, 20 + 7 asteroids, the bolt.
    EXPECT_EQ(field->smokeStormCount, 3);
    ASSERT_EQ(field->allParts.size(), 3u + 2 + 3 + 20 + 20 + 7 + 1);
    EXPECT_EQ(field->allParts.back(), field->lightingPart);
    EXPECT_EQ(field->borderMaxSize, 5 * 800);
    EXPECT_TRUE(field->partInfo[5].isStormCloud);
    EXPECT_TRUE(field->partInfo[8].isWarpLine);
    EXPECT_TRUE(field->partInfo[28].isAsteroid);
    for (const auto& info : field->partInfo)
        if (info.isAsteroid) {
            EXPECT_FALSE(info.ast->visible());
        }
    // A star tint of 0 takes one seeded palette draw per star; every streak takes one.
    Rndm::seed(1);
    Rndm::reset();
    auto tinted = std::make_shared<SpaceParticalsSystem>(4, 0.1, 0, 0.3, 0x44FFFFFF, 1, 1, quarterDraws());
    const uint32_t fixedTint = Rndm::pointer();
    tinted->Destroy();
    Rndm::reset();
    auto other = std::make_shared<SpaceParticalsSystem>(4, 0.1, 0, 0.3, 0, 1, 1, quarterDraws());
    EXPECT_EQ(Rndm::pointer(), fixedTint + 4);
    EXPECT_GE(fixedTint, 20u);
    EXPECT_EQ(SpaceParticalsSystem::_instance, other.get());
    other->Destroy();
    other.reset();
    EXPECT_EQ(SpaceParticalsSystem::_instance, nullptr);
}

// A screen measured far too large to draw (a damaged interface scale makes
// one) gives a border that wraps as the game's integers do, never an overflow.
TEST_F(FieldTest, AHugeScreenGivesAWrappedBorder) {
    for (int32_t side : {429496730, std::numeric_limits<int32_t>::max()}) {
        SCOPED_TRACE(side);
        screen::maxSide = side;
        auto huge = std::make_shared<SpaceParticalsSystem>(1, 0.1, 0, 0.3, 0x44FFFFFF, 1, 1, quarterDraws());
        EXPECT_EQ(huge->borderMaxSize, engine::wrapMul(5, side));
        huge->Destroy();
    }
    screen::maxSide = 800;
}

TEST_F(FieldTest, StreakingAndWrapping) {
    struct Case {
        double vx, vy, koef, rotation;
    };
    const Case cases[] = {{10, 10, 1, 0}, {20, 0, 2, 0}, {-20, 0, 2, kPi}, {0, 30, 3, kPi / 2}};
    for (const Case& c : cases) {
        field->Update(0, c.vx, c.vy);
        EXPECT_DOUBLE_EQ(field->speedkoef, c.koef);
        EXPECT_NEAR(std::fmod(field->speedrotation, 2 * kPi), c.rotation, 1e-12);
    }
    // A star past the right edge reappears on the left with a new y (r = 0.25 gives -B / 2).
    GameObject* star = field->allParts[0];
    const double B = SpaceParticalsSystem::borderSize;
    const int32_t s = field->partInfo[0].size;
    star->setPosition(B + s + 1, 0);
    field->Update(0, 0, 0);
    EXPECT_DOUBLE_EQ(star->x(), -B - s / 2.0);
    EXPECT_DOUBLE_EQ(star->y(), B * (0.25 - 0.5) * 2);
}

TEST_F(FieldTest, BeltEventShowsRespawningAsteroidsInItsColour) {
    AsteroidInfo inside;
    inside.color = 0xFF112233;
    inside.distance = 0;   // exactly 0 counts as inside
    engine::Bus::get().dispatchEventWith(Events::ASTEROID_BELT_IN, false, inside);
    EXPECT_TRUE(field->UpdateAsteroids);
    EXPECT_EQ(SpaceParticalsSystem::asteroidsColor, 0xFF112233u);
    AsteroidSpace* a = minable().front();
    a->setPosition(SpaceParticalsSystem::borderSize + 100, 0);
    field->Update(0, 0, 0);
    EXPECT_TRUE(a->visible());
    EXPECT_EQ(a->availableMaterials, 2);   // floor(0.25 * 5) + 1
    EXPECT_EQ(a->deepMaterials, 0);
    AsteroidInfo outside;
    outside.distance = 99999;
    engine::Bus::get().dispatchEventWith(Events::ASTEROID_BELT_IN, false, outside);
    EXPECT_FALSE(field->UpdateAsteroids);
}

TEST_F(FieldTest, NearestAsteroidAlternatesWithOneCandidate) {
    AsteroidSpace* a = minable().front();
    a->setVisible(true);
    a->setPosition(300, 0);
    EXPECT_EQ(SpaceParticalsSystem::GetNearestAsteroid(0, 0), a);
    EXPECT_EQ(SpaceParticalsSystem::GetNearestAsteroid(0, 0), nullptr);
    EXPECT_EQ(SpaceParticalsSystem::GetNearestAsteroid(0, 0), a);
    EXPECT_LE(SpaceParticalsSystem::prevAsteroidNPCMining.size(), 2u);
    // Background asteroids are never returned.
    for (const auto& info : field->partInfo)
        if (info.ast && info.ast->isBGSteroid) {
            info.ast->setVisible(true);
            info.ast->setPosition(1, 1);
        }
    a->setVisible(false);
    EXPECT_EQ(SpaceParticalsSystem::GetNearestAsteroid(0, 0), nullptr);
}

TEST_F(FieldTest, AngleQueryRangeAndCollisionRadius) {
    AsteroidSpace* a = minable().front();
    a->setVisible(true);
    struct Case {
        double x;
        bool found;
    };
    // At least 50 units away and at most 15 x systemScale (300).
    const Case cases[] = {{49, false}, {50, true}, {300, true}, {301, false}};
    for (const Case& c : cases) {
        a->setPosition(c.x, 0);
        EXPECT_EQ(SpaceParticalsSystem::GetNearestAsteroidWithAngle(0, 0, 0, 0.1, false) != nullptr, c.found) << c.x;
    }
    a->setPosition(100, 0);
    EXPECT_EQ(SpaceParticalsSystem::GetNearestAsteroidWithAngle(0, 0, kPi / 2, 0.1, false), nullptr);
    EXPECT_EQ(SpaceParticalsSystem::GetNearestAsteroidWithAngle(0, 0, 0, 0.1, true), nullptr);   // not touched

    a->realRadius = 20;
    a->setPosition(20, 0);   // exactly on the radius
    EXPECT_EQ(SpaceParticalsSystem::CheckAsteroidCollision(0, 0), nullptr);
    a->setPosition(19.5, 0);
    EXPECT_EQ(SpaceParticalsSystem::CheckAsteroidCollision(0, 0), a);
    field->Destroy();
    EXPECT_EQ(SpaceParticalsSystem::CheckAsteroidCollision(0, 0), nullptr);
    field = std::make_shared<SpaceParticalsSystem>(1, 0.1, 0, 0.2, 0x44FFFFFF, 1, 1);
}

// The rocks are made with the table their field is handed: their pictures,
// sharp or blurred, come from its atlas call, and a touch asks its stick setting.
TEST_F(FieldTest, TheRocksAskWhatTheFieldWasHanded) {
    AsteroidSpace::World rocks;
    std::vector<std::string> asked;
    rocks.vectorSprite = [&](const std::string& name) {
        asked.push_back(name);
        return engine::Texture::empty(name.find("_blur") != std::string::npos ? 30 : 40, 20);
    };
    SpaceParticalsSystem::Hooks hooks = quarterDraws();
    hooks.asteroids = &rocks;
    field->Destroy();
    field = std::make_shared<SpaceParticalsSystem>(3, 0.15, 2, 1.5, 0x44FFFFFF, 1, 1.5, hooks);
    ASSERT_EQ(asked.size(), 27u);  // 20 background rocks, then 7 minable ones
    int sharp = 0;
    for (const auto& info : field->partInfo) {
        if (!info.ast) continue;
        EXPECT_EQ(&info.ast->world(), &rocks);
        ASSERT_NE(info.ast->_image, nullptr);
        EXPECT_DOUBLE_EQ(info.ast->_image->texture()->width(), info.ast->isBGSteroid ? 30 : 40);
        if (!info.ast->isBGSteroid) ++sharp;
    }
    EXPECT_EQ(sharp, 7);
    // A field handed no table makes rocks that ask nothing: no picture.
    auto bare = std::make_shared<SpaceParticalsSystem>(1, 0.1, 0, 0.2, 0x44FFFFFF, 1, 1, quarterDraws());
    for (const auto& info : bare->partInfo)
        if (info.ast) {
            EXPECT_EQ(info.ast->_image, nullptr);
        }
    bare->Destroy();
}

TEST_F(FieldTest, LightningNeedsAStormAndAMiddleBrightness) {
    int flashes = 0;
    int owner = 0;
    engine::Bus::get().addEventListener(Events::LIGHTING_FLASH, &owner, [&](engine::Event&) { ++flashes; });
    field->bg_brightness = 0.5;
    field->Update(0.1, 0, 0);
    EXPECT_EQ(flashes, 0);   // no storm in this system
    SpaceParticalsSystem::updateLighting = 4;
    field->Update(0.1, 0, 0);
    EXPECT_EQ(flashes, 1);
    EXPECT_GE(field->lightingTimeToFlash, 4);
    EXPECT_LE(field->lightingTimeToFlash, 6);
    field->Update(0.1, 0, 0);   // fading in
    EXPECT_NEAR(field->lightingPart->alpha(), 0.5 * 0.6, 1e-9);
    field->bg_brightness = 0.9;   // too bright: no new flash even when due
    field->lightingTimeWait = 100;
    field->Update(0.1, 0, 0);
    EXPECT_EQ(flashes, 1);
    engine::Bus::get().removeListenersOf(&owner);
}

TEST(HyperSpace, StreakScaleAlphaAndCycle) {
    screen::reset();
    screen::width = 400;
    screen::height = 200;
    // r = 1 -> fullTime 6 (the longest cycle), phase 6.
    HyperSpacePartical p([] { return 1.0; });
    EXPECT_DOUBLE_EQ(p.fullTime, 6);
    p.direction = 0;
    p.time = 0;
    p.Update(3);   // half the cycle
    EXPECT_DOUBLE_EQ(p.x(), 0.5 * 400 * 0.5 * 1.5);
    EXPECT_DOUBLE_EQ(p.scaleX(), 0.5 * 0.8);
    EXPECT_DOUBLE_EQ(p.alpha(), 0.5 * 0.8 + 0.2);
    p.Update(3);   // wraps back to the centre
    EXPECT_DOUBLE_EQ(p.x(), 0);
    HyperSpaceEffect none(0, 10, 10);
    EXPECT_TRUE(none.parts.empty());
    none.Update(1);
}

TEST(LoadScreenText, PercentLines) {
    struct Case {
        int32_t percent;
        const char* line;
    };
    const Case cases[] = {{0, "[ LOADING 000 % ]"}, {7, "[ LOADING 007 % ]"}, {42, "[ LOADING 042 % ]"},
                          {100, "[ LOADING 100 % ]"}};
    for (const Case& c : cases) EXPECT_EQ(loadScreen::FormatProgress(c.percent), c.line);
    EXPECT_EQ(loadScreen::AddZeros("12345", 3), "12345");
    EXPECT_EQ(loadScreen::AddZeros("", 2), "00");
}

// The loading screen covers the screen it is made for, and any other the
// window is resized to while it shows: the background stretched over it, the
// maker's logo centred and covering it, the progress line its width.
TEST(LoadScreenLayout, FollowsTheScreenOnAResize) {
    const auto keepMain = GameAtlases::MAIN_SPRITES;
    const auto keepAM = GameAtlases::AM;
    auto atlas = std::make_shared<engine::TextureAtlas>(engine::Texture::fromBitmap(engine::Bitmap(400, 300, 0xFFFFFFFF)));
    atlas->addRegion("menu_bg", engine::Rectangle(0, 0, 64, 64));
    atlas->addRegion("zorvek_logo", engine::Rectangle(0, 0, 400, 300));
    GameAtlases::MAIN_SPRITES = atlas;
    GameAtlases::AM = std::make_shared<engine::AssetManager>();
    GameAtlases::AM->addTextureAtlas("zorvek", atlas);
    screen::reset();
    screen::width = 1600;
    screen::height = 900;
    auto load = std::make_shared<loadScreen>();
    struct Case { int w, h; double logoScale; };
    // A 400 x 300 logo: max(4, 3) on 1600 x 900, max(2, 2) on 800 x 600, max(1.6, 2.4) on 640 x 720.
    for (const Case& c : {Case{1600, 900, 4}, Case{800, 600, 2}, Case{640, 720, 2.4}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        if (c.w != screen::width || c.h != screen::height) {
            screen::width = c.w;
            screen::height = c.h;
            engine::Bus::get().dispatchEventWith(engine::EventType::RESIZE, false, engine::Point(c.w, c.h));
        }
        ASSERT_NE(load->logoImage, nullptr);
        EXPECT_DOUBLE_EQ(load->logoImage->scaleX(), c.logoScale);
        EXPECT_DOUBLE_EQ(load->logoImage->x(), c.w / 2.0);
        EXPECT_DOUBLE_EQ(load->logoImage->y(), c.h / 2.0);
        EXPECT_DOUBLE_EQ(load->background->width(), c.w);
        EXPECT_DOUBLE_EQ(load->background->height(), c.h);
        EXPECT_DOUBLE_EQ(load->loadText->boxWidth(), c.w);
    }
    // Gone, it hears no more.
    load->Destroy();
    engine::Bus::get().dispatchEventWith(engine::EventType::RESIZE, false, engine::Point(300, 200));
    load.reset();
    engine::Bus::reset();
    screen::reset();
    GameAtlases::MAIN_SPRITES = keepMain;
    GameAtlases::AM = keepAM;
}
