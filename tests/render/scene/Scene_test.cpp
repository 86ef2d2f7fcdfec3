#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "engine/display/Quad.h"
#include "engine/events/Bus.h"
#include "engine/display/Image.h"
#include "engine/filters/DisplacementMapFilter.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/GlTexture.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/geom/Rectangle.h"
#include "base/GameAtlases.h"
#include "base/GameGlobals.h"
#include "system/Save/SettingsSave.h"
#include "objects/GameObject.h"
#include "objects/Planets/PerlinNoise.h"
#include "render/Render.h"
#include "render/SpaceBackground.h"
#include "render/SpaceParticalsSystem.h"
#include "render/SpacePartical.h"
#include "base/screen.h"
#include "root/Main.h"
#include "support/GlFixture.h"
#include "system/EventData/BG_Data.h"
#include "system/Events.h"
#include "base/Rndm.h"
#include "base/GameAtlases.h"
#include "base/GameGlobals.h"
#include "engine/display/Image.h"
#include "engine/lighting/LightStyle.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/TextureAtlas.h"
#include "objects/Ships/Ship.h"
#include "system/Save/SettingsSave.h"
#include "system/ShipType.h"

using testing_support::colorNear;

namespace {

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

// A world object showing a square of one colour centred on its position.
std::shared_ptr<GameObject> square(double x, double y, double side, uint32_t rgb, int32_t depth) {
    auto o = std::make_shared<GameObject>(0, 0);
    auto q = std::make_shared<engine::Quad>(side, side, rgb);
    q->setPosition(-side / 2, -side / 2);
    o->addChild(q);
    o->setPosition(x, y);
    o->depth = depth;
    return o;
}

void useScreen(int w, int h) {
    screen::reset();
    screen::width = w;
    screen::height = h;
    screen::maxSide = std::max(w, h);
    screen::minSide = std::min(w, h);
    Main::screenWidth = w;
    Main::screenHeight = h;
}

class SceneTest : public testing_support::GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        useScreen(kWidth, kHeight);
        Render::resetStatics();
        SpaceParticalsSystem::resetStatics();
        SpaceBackground::resetStatics();
        SpacePartical::resetTextures();
    }
    void TearDown() override {
        GlFixture::TearDown();
        Render::resetStatics();
        SpaceParticalsSystem::resetStatics();
    }
    Render::Hooks hooks;   // what the renderers made here read of the player's warp
    std::shared_ptr<Render> makeRender(double zoom) {
        Render::viewScale = zoom;
        Render::viewScaleDest = zoom;
        auto r = std::make_shared<Render>(&hooks);
        stage().addChild(r);
        return r;
    }
};

} // namespace

TEST_F(SceneTest, EqualDepthsKeepTheOrderOfAdding) {
    auto r = makeRender(1);
    auto a = square(20, 20, 16, kRed, 2);
    auto b = square(20, 20, 16, kBlue, 2);
    auto c = square(20, 20, 16, kGreen, 1);
    r->Add(a.get());
    r->Add(b.get());
    EXPECT_TRUE(colorNear(pixelAt(20, 20), kBlue));
    r->Add(c.get());   // lower depth: below both
    EXPECT_TRUE(colorNear(pixelAt(20, 20), kBlue));
    r->Add(b.get());   // already shown: nothing changes
    EXPECT_EQ(r->count, 3);
    // A changed depth counts only from the next addition.
    a->depth = 5;
    EXPECT_TRUE(colorNear(pixelAt(20, 20), kBlue));
    auto d = square(50, 50, 4, kWhite, 0);
    r->Add(d.get());
    EXPECT_TRUE(colorNear(pixelAt(20, 20), kRed));
    EXPECT_EQ(r->obj.size(), 4u);
}

TEST_F(SceneTest, CameraCentresItsObjectAndZooms) {
    auto r = makeRender(0.5);
    auto cam = std::make_shared<GameObject>(0, 0);
    cam->setPosition(200, 100);
    auto target = square(200, 100, 8, kWhite, 2);
    r->Add(target.get());
    r->SetCamera(cam.get());
    r->Update(1.0 / 60);
    EXPECT_DOUBLE_EQ(r->layer1->x(), 32 - 200 * 0.5);
    // At half scale the 8-point square covers 4 pixels around the centre.
    EXPECT_TRUE(colorNear(pixelAt(32, 32), kWhite));
    EXPECT_TRUE(colorNear(pixelAt(30, 30), kWhite));
    EXPECT_TRUE(colorNear(pixelAt(35, 32), 0x000000));
    EXPECT_TRUE(colorNear(pixelAt(32, 27), 0x000000));

    // Zooming in eases, then snaps within 0.003.
    Render::viewScaleDest = 1;
    r->Update(0.1);
    EXPECT_NEAR(Render::viewScale, 0.5 + 0.5 / 1.5 * 0.1, 1e-12);
    for (int i = 0; i < 400 && Render::viewScale != 1; ++i) r->Update(0.1);
    EXPECT_EQ(Render::viewScale, 1);
    r->Update(0);
    EXPECT_TRUE(colorNear(pixelAt(35, 32), kWhite));
    EXPECT_TRUE(colorNear(pixelAt(37, 32), 0x000000));
}

TEST_F(SceneTest, KilledObjectsLeaveTheDisplayFirstAndFarOnesHide) {
    auto r = makeRender(1);
    auto cam = std::make_shared<GameObject>(0, 0);
    r->SetCamera(cam.get());
    std::vector<std::shared_ptr<GameObject>> objs;
    for (int i = 0; i < 4; ++i) {
        objs.push_back(square(i * 10, 0, 4, kWhite, 2));
        r->Add(objs.back().get());
    }
    auto far = square(2.3 * kWidth + 1, 0, 4, kWhite, 2);
    r->Add(far.get());
    objs[1]->killMe = true;
    objs[2]->killMe = true;   // two neighbours: neither is skipped
    screen::calc_fps = 4;      // a camera-distance pass every other frame
    r->Update(0.01);
    r->Update(0.01);
    EXPECT_FALSE(objs[1]->rendered);
    EXPECT_FALSE(objs[2]->rendered);
    EXPECT_EQ(objs[1]->parent(), nullptr);
    EXPECT_EQ(r->count, 3);
    EXPECT_TRUE(objs[0]->visible());
    EXPECT_FALSE(far->visible());
    EXPECT_LE(far->distanceFromCam, 0);
    far->setPosition(10, 10);
    r->Update(0.01);
    r->Update(0.01);
    EXPECT_TRUE(far->visible());
    r->Remove(objs[1].get());   // not shown: left alone
    EXPECT_EQ(r->count, 3);
}

TEST_F(SceneTest, DistancePercentAndShake) {
    auto r = makeRender(1);
    EXPECT_EQ(r->GetDistancePercent(0, 0), 0);   // no camera yet
    auto cam = std::make_shared<GameObject>(0, 0);
    cam->setPosition(10, -5);
    r->SetCamera(cam.get());
    const double m = screen::maxSide;
    EXPECT_DOUBLE_EQ(r->GetDistancePercent(10, -5), 1);
    EXPECT_NEAR(r->GetDistancePercent(10 + std::sqrt(1.5) * m, -5), 0, 1e-12);
    EXPECT_LT(r->GetDistancePercent(10, -5 + 1.3 * m), 0);
    cam.reset();   // the camera object is gone: a safe 0, not a dangling read
    EXPECT_EQ(r->GetDistancePercent(0, 0), 0);

    Render::SHAKE = 1;
    r->Update(0.1);
    EXPECT_NEAR(Render::SHAKE, 0.95, 1e-12);
    EXPECT_NEAR(r->shakeShift, std::sin(3.141592653589793 * 0.4) / 3, 1e-12);
    Render::SHAKE = 0.0101;
    r->Update(0.1);
    EXPECT_EQ(Render::SHAKE, 0);
}

TEST_F(SceneTest, BackdropColourAndLightsFollowTheBus) {
    auto r = makeRender(1);
    engine::Bus::get().dispatchEventWith(Events::BG_COLOR_CHANGED, false,
                                         BG_Data(0xFF204060, 2.0, 100, 200, {}));
    ASSERT_NE(r->bg_color, nullptr);
    ASSERT_NE(r->light, nullptr);
    ASSERT_NE(r->lightAmb, nullptr);
    EXPECT_EQ(r->bgSpotX, 100);
    EXPECT_EQ(r->bgSpotY, 200);
    EXPECT_DOUBLE_EQ(r->bg_brightness, 2.0);
    // A second change rebuilds the lights (no duplicates).
    const int before = r->numChildren();
    engine::Bus::get().dispatchEventWith(Events::BG_COLOR_CHANGED, false, BG_Data(0xFF000000, 1.0, 0, 0, {}));
    EXPECT_EQ(r->numChildren(), before);
    // A payload of the wrong type is reported, never a crash.
    engine::Bus::get().dispatchEventWith(Events::BG_COLOR_CHANGED, false, std::string("nonsense"));
    r->Destroy();
    EXPECT_EQ(SoundListener::current(), nullptr) << "a renderer gone hears no more";
}

TEST_F(SceneTest, SameSeedPaintsTheSameSky) {
    auto sky = std::make_shared<SpaceBackground>(kWidth, kHeight, 8);
    stage().addChild(sky);
    sky->Draw(1234, 60, nullptr, 10, 0.5, true);
    const auto stampsA = sky->lastStamps;
    const auto pixelsA = renderAll();
    ASSERT_EQ(stampsA.size(), 60u);
    // Other code uses the shared generator in between.
    Rndm::seed(99);
    for (int i = 0; i < 17; ++i) Rndm::random();
    sky->Draw(1234, 60, nullptr, 10, 0.5, true);
    EXPECT_EQ(Rndm::seed(), 1234u);
    EXPECT_EQ(Rndm::pointer(), 240u);   // four draws per stamp, past the reset
    ASSERT_EQ(sky->lastStamps.size(), stampsA.size());
    for (size_t i = 0; i < stampsA.size(); ++i) {
        EXPECT_EQ(sky->lastStamps[i].k, stampsA[i].k);
        EXPECT_EQ(sky->lastStamps[i].x, stampsA[i].x);
        EXPECT_EQ(sky->lastStamps[i].y, stampsA[i].y);
    }
    EXPECT_EQ(renderAll(), pixelsA);
    int lit = 0;
    for (uint32_t p : pixelsA) lit += (p & 0xFFFFFF) != 0;
    EXPECT_GT(lit, 0);
    sky->Draw(4321, 60, nullptr, 10, 0.5, true);
    EXPECT_NE(renderAll(), pixelsA);
    // No stars at density 0, but the generator is still re-seeded and reset.
    sky->Draw(77, 0, nullptr, 10, 0.5, true);
    EXPECT_TRUE(sky->lastStamps.empty());
    EXPECT_EQ(Rndm::pointer(), 0u);
}

TEST_F(SceneTest, NebulaOfOneColourAndTheTextureSize) {
    useScreen(1024, 768);
    SpaceBackground sky(0, 0);
    sky.Draw(5, 0, nullptr, 10);
    // 1224 x 968 with the margin; the limit of 1200 (no settings) scales it.
    EXPECT_NEAR(sky.lastScaleKoef, 1200.0 / 1224, 1e-12);
    EXPECT_EQ(sky.lastWidth, 1200);
    EXPECT_EQ(sky.lastHeight, 949);
    // Over the device limit the size shrinks by 10 % steps, and a limit nothing fits gives the stand-in.
    sky.maxTextureSide = 1000;
    sky.Draw(5, 0, nullptr, 10);
    EXPECT_LE(sky.lastWidth * sky.lastScaleKoef, 1000);
    sky.maxTextureSide = 0;
    ASSERT_NE(sky.Draw(5, 0, nullptr, 10), nullptr);
    EXPECT_EQ(sky._img, nullptr);

    useScreen(kWidth, kHeight);
    auto small = std::make_shared<SpaceBackground>(kWidth, kHeight, 4);
    stage().addChild(small);
    const std::vector<uint32_t> one = {0xFF00FF00};
    small->Draw(9, 0, &one, 10, 1.0, true);
    EXPECT_TRUE(colorNear(pixelAt(30, 30), kGreen, 8));
}

// The sky's star stamps: their alphas from small to large, and their size a
// third of the interface scale.
TEST_F(SceneTest, StarStampsTakeTheirAlphasAndSizeFromTheTable) {
    auto sky = std::make_shared<SpaceBackground>(kWidth, kHeight, 8);
    sky->Draw(5, 3, nullptr, 10, 0.5, true);
    const double alphas[] = {0.4, 0.8, 0.7, 0.8, 0.8, 1.0};
    ASSERT_EQ(SpaceBackground::bgStars.size(), 6u);
    for (size_t k = 0; k < 6; ++k) {
        ASSERT_TRUE(SpaceBackground::bgStars[k]);
        EXPECT_NEAR(SpaceBackground::bgStars[k]->alpha(), alphas[k], 1e-6) << "stamp " << k;
    }
    EXPECT_NEAR(SpaceBackground::stampScale(), 1.25 / 3, 1e-12) << "the default interface scale";
    GameGlobals::save_settings = std::make_shared<SettingsSave>();
    GameGlobals::save_settings->_settings2.UIScale = 1.5;
    EXPECT_NEAR(SpaceBackground::stampScale(), 0.5, 1e-12);
    GameGlobals::save_settings = nullptr;
}

// The lens sits centred on the position it is given; in "Sagittarius A*" its
// map is drawn twice as large, centred all the same, and bends as hard.
TEST_F(SceneTest, TheLensIsCentredOnItsObjectAndDoublesItsMapAtTheGalaxysCentre) {
    const auto keepMain = GameAtlases::MAIN_SPRITES;
    auto atlas = std::make_shared<engine::TextureAtlas>(engine::Texture::fromBitmap(engine::Bitmap(64, 32, 0xFF808080)));
    atlas->addRegion("map_lens", engine::Rectangle(0, 0, 64, 32));
    GameAtlases::MAIN_SPRITES = atlas;
    struct Case {
        const char* system;
        double mapScale;
    } cases[] = {{"Sol", 1}, {"Sagittarius A*", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        auto sky = std::make_shared<SpaceBackground>(kWidth, kHeight, 8);
        sky->currentSystemName = [&] { return std::string(c.system); };
        sky->Draw(5, 0, nullptr, 10, 0.5, true);
        sky->SetFilter("map_lens", 3, -2);
        ASSERT_TRUE(sky->displacmentFilter);
        const auto& lens = *sky->displacmentFilter;
        EXPECT_DOUBLE_EQ(lens.mapScaleX(), c.mapScale);
        EXPECT_DOUBLE_EQ(lens.mapScaleY(), c.mapScale);
        EXPECT_DOUBLE_EQ(lens.scaleX(), 64) << "the strength is the map's own size";
        EXPECT_DOUBLE_EQ(lens.scaleY(), 32);
        sky->SetFilterPosition(20, 30);
        // The map's centre, in the sky image's points (the margin on every side).
        EXPECT_DOUBLE_EQ(lens.mapX() + 64 * lens.mapScaleX() / 2, 20 + 8 + 3.0);
        EXPECT_DOUBLE_EQ(lens.mapY() + 32 * lens.mapScaleY() / 2, 30 + 8 - 2.0);
        sky->Destroy();
    }
    GameAtlases::MAIN_SPRITES = keepMain;
}

TEST(SpaceBackgroundMaths, NormaliseMapsTheRangeOntoThePalette) {
    std::vector<std::vector<uint32_t>> grid = {{0, 50, 100}, {25, 75, 100}};
    const std::vector<uint32_t> pal = {1, 2, 3, 4, 5};
    SpaceBackground::Normilize(grid, pal, 2, 3);
    EXPECT_EQ(grid, (std::vector<std::vector<uint32_t>>{{1, 3, 5}, {2, 4, 5}}));
    std::vector<std::vector<uint32_t>> flat = {{7, 7}, {7, 7}};
    SpaceBackground::Normilize(flat, pal, 2, 2);
    EXPECT_EQ(flat, (std::vector<std::vector<uint32_t>>{{1, 1}, {1, 1}}));
}

TEST(SpaceBackgroundMaths, WeightedPicksFavourLowIndices) {
    SpaceBackground sky(10, 10, 0);
    Rndm::seed(3);
    Rndm::reset();
    std::vector<int> hits(6, 0);
    for (int i = 0; i < 36000; ++i) ++hits[static_cast<size_t>(sky.weightedRandom(6))];
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(hits[static_cast<size_t>(k)] / 36000.0, (2.0 * (6 - k) - 1) / 36, 0.01);
}

TEST_F(SceneTest, TheObjectLayerKeepsTheOrderOfAStableSortByDepth) {
    // After every addition the layer is what a stable sort by depth of the
    // previous layer plus the new object gives, depth changes included.
    auto r = makeRender(1);
    std::vector<std::shared_ptr<GameObject>> keep;
    std::vector<GameObject*> want;
    const int depths[] = {3, 1, 3, 0, 7, 3, 1, 9, 0, 3, 5, 5, 2};
    for (int i = 0; i < 13; ++i) {
        if (i == 8) keep[2]->depth = -1;  // changed while shown: the next addition sorts again
        keep.push_back(square(10, 10, 2, kWhite, depths[i]));
        want.push_back(keep.back().get());
        std::stable_sort(want.begin(), want.end(), [](GameObject* a, GameObject* b) { return a->depth < b->depth; });
        r->Add(keep.back().get());
        std::vector<GameObject*> got;
        for (const auto& c : r->layer1->children()) got.push_back(static_cast<GameObject*>(c.get()));
        ASSERT_EQ(got, want) << "after adding object " << i;
    }
}

TEST_F(SceneTest, ANebulaPaintedAheadShowsTheSkyItsDrawWouldPaint) {
    const std::vector<uint32_t> colours = {0xFF102040, 0xFF406080, 0xFFC0A020};
    auto sky = std::make_shared<SpaceBackground>(kWidth, kHeight, 4);
    stage().addChild(sky);
    sky->Draw(321, 12, &colours, 10, 1.0, true);
    EXPECT_FALSE(sky->lastNebulaPrepared);
    const auto painted = renderAll();
    const auto stamps = sky->lastStamps;
    const uint32_t pointer = Rndm::pointer();

    sky->PrepareNebula(321, colours, 10);
    EXPECT_TRUE(sky->nebulaPrepared());
    sky->Draw(321, 12, &colours, 10, 1.0, true);
    EXPECT_TRUE(sky->lastNebulaPrepared);
    EXPECT_FALSE(sky->nebulaPrepared());
    EXPECT_EQ(renderAll(), painted);
    EXPECT_EQ(Rndm::pointer(), pointer);
    ASSERT_EQ(sky->lastStamps.size(), stamps.size());

    // Prepared for another sky (seed, colours or steps), the Draw paints its own.
    for (int other = 0; other < 3; ++other) {
        std::vector<uint32_t> c = colours;
        if (other == 1) c[0] = 0xFF000000;
        sky->PrepareNebula(other == 0 ? 322 : 321, c, other == 2 ? 11 : 10);
        sky->Draw(321, 12, &colours, 10, 1.0, true);
        EXPECT_FALSE(sky->lastNebulaPrepared) << other;
        EXPECT_FALSE(sky->nebulaPrepared()) << other;
        EXPECT_EQ(renderAll(), painted) << other;
    }
}

TEST_F(SceneTest, ASkyPaintedAheadIsTheSkyItsDrawWouldPaint) {
    const std::vector<uint32_t> colours = {0xFF102040, 0xFF406080, 0xFFC0A020};
    auto sky = std::make_shared<SpaceBackground>(kWidth, kHeight, 4);
    stage().addChild(sky);
    sky->Draw(321, 12, &colours, 10, 0.5, true);
    const auto painted = renderAll();
    const auto stamps = sky->lastStamps;
    const uint32_t pointer = Rndm::pointer();
    // Painted ahead a step a call, once the worker has made the nebula's pixels.
    auto prepare = [&](uint32_t seed, uint32_t density) {
        sky->PrepareSky(seed, density, colours, 10, 0.5);
        for (int i = 0; i < 2000 && !sky->skyPrepared(); ++i) {
            sky->AdvancePrepared();
            if (!sky->skyPrepared()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(sky->skyPrepared());
    };
    prepare(321, 12);
    sky->Draw(321, 12, &colours, 10, 0.5, true);
    EXPECT_TRUE(sky->lastSkyPrepared);
    EXPECT_FALSE(sky->nebulaPrepared());
    EXPECT_EQ(renderAll(), painted);
    // The stamps' draws are taken from the shared generator all the same.
    EXPECT_EQ(Rndm::pointer(), pointer);
    EXPECT_EQ(sky->lastStamps, stamps);

    // Painted ahead for another count of stamps or another alpha, the Draw paints its own.
    prepare(321, 13);
    sky->Draw(321, 12, &colours, 10, 0.5, true);
    EXPECT_FALSE(sky->lastSkyPrepared);
    EXPECT_EQ(renderAll(), painted);
    sky->PrepareSky(321, 12, colours, 10, 0.8);
    sky->Draw(321, 12, &colours, 10, 0.5, true);
    EXPECT_FALSE(sky->lastSkyPrepared);
    EXPECT_EQ(renderAll(), painted);
}

TEST_F(SceneTest, ALateNebulaEndsAsTheSkyItsDrawWouldPaint) {
    const std::vector<uint32_t> colours = {0xFF102040, 0xFF406080, 0xFFC0A020};
    auto sky = std::make_shared<SpaceBackground>(kWidth, kHeight, 4);
    stage().addChild(sky);
    sky->Draw(321, 12, &colours, 10, 0.5, true);
    const auto painted = renderAll();
    const uint32_t pointer = Rndm::pointer();
    sky->Draw(77, 12, &colours, 10, 0.5, true);  // another sky in between
    const auto other = renderAll();

    sky->nebulaMayComeLate = true;
    sky->Draw(321, 12, &colours, 10, 0.5, true);
    EXPECT_TRUE(sky->nebulaLate());
    EXPECT_EQ(Rndm::pointer(), pointer);
    const auto starsAlone = renderAll();
    EXPECT_NE(starsAlone, painted);
    for (int i = 0; i < 2000 && sky->nebulaLate(); ++i) {
        sky->AdvancePrepared();
        if (sky->nebulaLate()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_FALSE(sky->nebulaLate());
    EXPECT_EQ(renderAll(), painted);

    // A Draw before the late nebula came shows its own sky, never the late one.
    sky->Draw(321, 12, &colours, 10, 0.5, true);
    sky->nebulaMayComeLate = false;
    sky->Draw(77, 12, &colours, 10, 0.5, true);
    for (int i = 0; i < 50; ++i) {
        sky->AdvancePrepared();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(renderAll(), other);
}

TEST_F(SceneTest, TheRendererPreparesTheSkyOfTheSeedItWillBeGiven) {
    auto r = makeRender(1);
    const std::vector<uint32_t> nebula = {0xFF200010, 0xFF603050};
    for (const std::vector<uint32_t>* colours : {&nebula, static_cast<const std::vector<uint32_t>*>(nullptr)}) {
        r->PrepareNebulaColors(colours, 6, nullptr, 9, nullptr, 777);
        // The arrival seeds the shared generator for the system, then paints.
        Rndm::seed(777);
        Rndm::reset();
        r->SetNebulaColors(colours, 6, "Veil", nullptr, 9);
        EXPECT_TRUE(r->spaceBg->lastNebulaPrepared) << (colours ? "a nebula" : "the plain sky");
        // Prepared for another system, it is painted at the arrival.
        r->PrepareNebulaColors(colours, 6, nullptr, 9, nullptr, 778);
        Rndm::seed(777);
        Rndm::reset();
        r->SetNebulaColors(colours, 6, "Veil", nullptr, 9);
        EXPECT_FALSE(r->spaceBg->lastNebulaPrepared);
    }
    r->Destroy();
}

TEST(SpaceBackgroundMaths, APaintedNebulaIsTheNoiseNormalisedOntoThePalette) {
    SpaceBackground::NebulaOrder order;
    order.width = 37;
    order.height = 23;
    order.borders = 3;
    order.seed = 99;
    order.palette = {0xFF000010, 0xFF203040, 0xFF8090A0, 0xFFFFFFFF, 0xFF102030};
    // Step by step, as the sky was always painted.
    std::vector<uint32_t> px;
    const double hScale = 37.0 / 23;
    PerlinNoise::perlinNoise(px, 37, 23, (37 - 6) * 2.5, (23 - 6) * 2.5 * hScale, 6, 99, true, false, 20, true);
    std::vector<std::vector<uint32_t>> grid(23, std::vector<uint32_t>(37));
    for (size_t i = 0; i < px.size(); ++i) grid[i / 37][i % 37] = px[i] & 0xFF;
    SpaceBackground::Normilize(grid, order.palette, 23, 37);
    const engine::Bitmap painted = SpaceBackground::PaintNebula(order);
    ASSERT_EQ(painted.width(), 37);
    ASSERT_EQ(painted.height(), 23);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x)
            ASSERT_EQ(painted.getPixel32(x, y), 0xFF000000u | grid[y][x]) << x << "," << y;
}

TEST_F(SceneTest, TheWarpFilterIsMadeByAPaintedFrameOfTheCountDownAndKeptForTheNextJump) {
    auto r = makeRender(1);
    ASSERT_NE(r->front_particals, nullptr);
    r->warpMapTexture = engine::Texture::empty(32, 32, 1);
    bool out = false, in = false;
    hooks.warpOut = [&] { return out; };
    hooks.warpIn = [&] { return in; };
    hooks.playerWarpSize = [] { return 1.0; };
    const double dt = 1.0 / 60;
    const auto countDown = [&] {
        out = true;
        in = false;
        // Frames of logic alone make nothing, however long the count-down.
        for (int i = 0; i < Render::kWarpFilterAheadFrames + 5; ++i) r->Update(dt);
    };

    countDown();
    EXPECT_EQ(r->spareWarp_.filter, nullptr);
    renderAll();
    const auto made = r->spareWarp_.filter;
    ASSERT_NE(made, nullptr);
    in = true;
    r->Update(dt);
    EXPECT_EQ(r->warpFilter, made);
    EXPECT_EQ(r->front_particals->filter().get(), static_cast<engine::FragmentFilter*>(made.get()));

    // The jump over, the filter fades out and is kept.
    in = out = false;
    for (int i = 0; i < 60 && r->warpFilter; ++i) r->Update(dt);
    EXPECT_EQ(r->warpFilter, nullptr);
    EXPECT_EQ(r->front_particals->filter(), nullptr);
    EXPECT_EQ(r->spareWarp_.filter, made);

    // The next jump takes it again, as it does after a count-down called off.
    for (int jump = 0; jump < 2; ++jump) {
        countDown();
        renderAll();
        EXPECT_EQ(r->spareWarp_.filter, made) << jump;
        if (jump == 0) {
            out = false;  // called off
            r->Update(dt);
            EXPECT_EQ(r->spareWarp_.filter, made);
            continue;
        }
        in = true;
        r->Update(dt);
        EXPECT_EQ(r->warpFilter, made);
    }
    r->Destroy();
}

namespace {
// Ship art whose light picture leans left on its left half and right on its
// right half (red the normal's x, blue towards the viewer): a white hull 32 x 16.
void shipArtWithLight(const ShipType* type) {
    auto art = std::make_shared<engine::TextureAtlas>(engine::Texture::fromColor(64, 64, 0xFFFFFFFF));
    art->addRegion(type->spriteName, engine::Rectangle(0, 0, 32, 16));
    art->addRegion(type->spriteName + "_eng", engine::Rectangle(0, 32, 4, 8));
    engine::Bitmap normals(32, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) normals.setPixel32(x, y, x < 16 ? 0xFF2580DA : 0xFFDA80DA);
    auto light = std::make_shared<engine::TextureAtlas>(engine::Texture::fromBitmap(normals));
    light->addRegion(type->spriteName + "_light", engine::Rectangle(0, 0, 32, 16));
    GameAtlases::VECTOR_SPRITES_SHIPS = art;
    GameAtlases::VECTOR_SPRITES_SHIPS_LIGHT = light;
    GameAtlases::AtlasShips1ScaleKoef = 1;
}
int brightness(uint32_t argb) {
    return testing_support::channel(argb, 16) + testing_support::channel(argb, 8) + testing_support::channel(argb, 0);
}
} // namespace

TEST_F(SceneTest, AShipIsLitByTheSystemsStarWhenDynamicLightingIsOn) {
    ShipType::Init();
    const ShipType* type = ShipType::HAWK;
    const double koef = GameAtlases::AtlasShips1ScaleKoef;
    shipArtWithLight(type);
    GameGlobals::save_settings = std::make_shared<SettingsSave>();
    struct Case {
        int quality;
        double starX;   // the lighting star, left or right of the ship
        int lit;        // +1 the left half brighter, -1 the right half, 0 even
    } cases[] = {{0, -5000, 0}, {1, -5000, 1}, {1, 5000, -1}, {2, -5000, 1}, {2, 5000, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "quality " << c.quality << ", star at " << c.starX);
        GameGlobals::save_settings->_settings4.settingsLightingQuality = c.quality;
        auto r = makeRender(1);
        auto ship = std::make_shared<Ship>(type, false);
        ASSERT_NE(ship->_img, nullptr);
        EXPECT_EQ(ship->_img->style() != nullptr, c.quality >= 1);
        r->Add(ship.get());
        r->SetCamera(ship.get());
        engine::Bus::get().dispatchEventWith(Events::BG_COLOR_CHANGED, false,
                                             BG_Data(0xFF000000, 1.0, static_cast<int32_t>(c.starX), 0, {}));
        for (int i = 0; i < 60; ++i) r->Update(1.0 / 60);
        // The hull, 32 x 16 around the centre: a point on each half.
        const auto px = renderAll();
        const int left = brightness(px[32 * kWidth + 22]), right = brightness(px[32 * kWidth + 42]);
        if (c.lit > 0) {
            EXPECT_GT(left, right + 60);
        }
        if (c.lit < 0) {
            EXPECT_GT(right, left + 60);
        }
        if (c.lit == 0) {
            EXPECT_EQ(left, 3 * 255);
            EXPECT_EQ(right, 3 * 255);
        }
        r->Destroy();
        ship->Destroy();
    }
    GameGlobals::save_settings.reset();
    GameAtlases::VECTOR_SPRITES_SHIPS.reset();
    GameAtlases::VECTOR_SPRITES_SHIPS_LIGHT.reset();
    GameAtlases::AtlasShips1ScaleKoef = koef;
}

// After a load in flight the world's pictures made when first drawn are
// unpacked on workers while the frame goes on, and made as the world's drawing
// begins: the frame's draw finds them made, showing what they show.
TEST_F(SceneTest, TexturesAheadOfALoadAreUnpackedOffTheGameThread) {
    auto r = makeRender(1);
    const std::thread::id game = std::this_thread::get_id();
    auto unpackedOn = std::make_shared<std::thread::id>(game);
    auto unpacks = std::make_shared<int>(0);
    auto texture = engine::Texture::whenDrawn(8, 8, [unpackedOn, unpacks] {
        *unpackedOn = std::this_thread::get_id();
        ++*unpacks;
        engine::Bitmap b(8, 8);
        for (size_t i = 0; i < b.byteSize(); i += 4) {
            b.data()[i] = 0xFF;
            b.data()[i + 3] = 0xFF;
        }
        return b;
    });
    auto o = std::make_shared<GameObject>(0, 0);
    auto image = std::make_shared<engine::Image>(texture);
    image->setPosition(-4, -4);
    o->addChild(image);
    o->setPosition(20, 20);
    r->Add(o.get());
    ASSERT_TRUE(texture->base()->waitsForPixels());
    r->prepareTexturesAhead();
    EXPECT_TRUE(colorNear(pixelAt(20, 20), kRed));
    EXPECT_FALSE(texture->base()->waitsForPixels());
    EXPECT_EQ(*unpacks, 1);
    EXPECT_NE(*unpackedOn, game) << "unpacked in the draw, on the game thread";
    // Nothing waits the next time: the frame draws as any other.
    r->prepareTexturesAhead();
    EXPECT_TRUE(colorNear(pixelAt(20, 20), kRed));
    EXPECT_EQ(*unpacks, 1);
}
