// The display stage of a body on a GPU context: the surface image turning
// under its round mask, the baked displacement, a star's corona, and
// textures released once.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/display/Image.h"
#include "engine/particles/PDParticleSystem.h"
#include "engine/textures/Texture.h"
#include "objects/Planets/PlanetNew.h"
#include "objects/Planets/PlanetType.h"
#include "support/GlFixture.h"
#include "system/Rndm.h"

namespace {

class PlanetDisplayTest : public testing_support::GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        PlanetNew::resetStatics();
        Rndm::resetInstance();
    }
    void TearDown() override {
        PlanetNew::resetStatics();
        Rndm::resetInstance();
        GlFixture::TearDown();
    }
};

TEST_F(PlanetDisplayTest, SurfaceScrollsUnderItsRoundMask) {
    PlanetNew::displayEnabled = true;
    auto body = std::make_shared<PlanetNew>(PlanetType::planetIcy, 150, 0, 0, "", 12, 40);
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
    PlanetNew::atlases.displacement = [&](const std::string&) { return map; };
    PlanetNew::displayEnabled = true;
    auto rocky = std::make_shared<PlanetNew>(PlanetType::planetRocky, 250, 0, 0, "", 5, 100);
    ASSERT_TRUE(rocky->planetImage);
    EXPECT_FALSE(rocky->planetImage->filter()) << "no filter runs while the body is shown";
    EXPECT_FALSE(rocky->params.displacementMap) << "the map is let go once baked";
    EXPECT_TRUE(rocky->planetImage->mask());
    EXPECT_FALSE(rocky->particals);
    rocky->Destroy();

    auto star = std::make_shared<PlanetNew>(PlanetType::StarG_WhiteYellow, 5800, 0, 0, "", 7, 100);
    ASSERT_TRUE(star->particals) << "a star has its particle corona";
    EXPECT_EQ(star->particals->parent(), star.get());
    EXPECT_GT(star->particals->numParticles(), 0) << "already full when first shown";
    EXPECT_FALSE(star->planetBlink) << "stars have light, not a blink";
    star->Destroy();
    EXPECT_FALSE(star->particals);
}

TEST_F(PlanetDisplayTest, PreparedArtIsSharedNotDisposed) {
    auto art = engine::Texture::fromColor(8, 8, 0xFF336699);
    PlanetNew::atlases.main = [&](const std::string& prefix) {
        return prefix == "map_Earth" ? PlanetNew::TextureList{art} : PlanetNew::TextureList{};
    };
    PlanetNew::displayEnabled = true;
    auto earth = std::make_shared<PlanetNew>(PlanetType::planetEarth, 290, 0, 0, "Earth", 3);
    EXPECT_EQ(earth->planetTexture, art);
    earth->Destroy();
    auto again = std::make_shared<PlanetNew>(PlanetType::planetEarth, 290, 0, 0, "Earth", 3);
    ASSERT_TRUE(again->planetImage);
    EXPECT_NEAR(again->planetImage->height(), again->planetSize, 1e-6) << "prepared art is scaled to the disc";
    stage().addChild(again);
    again->setPosition(32 - again->planetSize / 2.0, 32 - again->planetSize / 2.0);
    EXPECT_TRUE(testing_support::colorNear(pixelAt(32, 32), 0x336699)) << "the shared art still draws after the first body went";
}

TEST_F(PlanetDisplayTest, PicturesPaintedInTheBackgroundMatchAndKeepTheDrawOrder) {
    using P = PlanetType;
    PlanetNew::displayEnabled = true;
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
            PlanetNew::spreadDisplayBuilds = spread == 1;
            Rndm::resetInstance();
            auto body = std::make_shared<PlanetNew>(t, 290, 0, 0, "", 77, 120);
            made[spread].after = Rndm::Float(0, 1); // the next draw of the shared stream
            if (spread) {
                EXPECT_FALSE(body->planetSprite) << "the display waits for its turn";
                EXPECT_EQ(PlanetNew::pendingDisplays(), 1u);
                for (int i = 0; i < 2000 && PlanetNew::BuildPendingDisplays(50) > 0; ++i) body->awaitPictures();
                EXPECT_EQ(PlanetNew::pendingDisplays(), 0u);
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
    PlanetNew::atlases.displacement = [&](const std::string&) { return map; };
    PlanetNew::atlases.main = [&](const std::string& prefix) {
        return prefix == "map_atmosphere" ? PlanetNew::TextureList{map} : PlanetNew::TextureList{};
    };
    PlanetNew::displayEnabled = true;
    PlanetNew::spreadDisplayBuilds = true;
    auto body = std::make_shared<PlanetNew>(PlanetType::planetEarth, 290, 0, 0, "", 21, 200);
    body->awaitPictures();
    int calls = 0;
    while (PlanetNew::BuildPendingDisplays(0) > 0 && calls < 10) {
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
    auto half = std::make_shared<PlanetNew>(PlanetType::planetEarth, 290, 0, 0, "", 22, 200);
    half->awaitPictures();
    PlanetNew::BuildPendingDisplays(0);
    half->Destroy();
    EXPECT_FALSE(half->planetTexture);
    EXPECT_EQ(PlanetNew::pendingDisplays(), 0u);
}

// A run on the frames builds a fixed number of steps a frame, waiting for a
// body still being painted, so the body is whole after the same frame every run.
TEST_F(PlanetDisplayTest, AFixedStepBudgetBuildsThatManyStepsWhateverThePainting) {
    PlanetNew::displayEnabled = true;
    PlanetNew::spreadDisplayBuilds = true;
    for (int fixedSteps : {1, 2}) {
        SCOPED_TRACE(fixedSteps);
        // Big bodies, so the painting is still going when the first build starts.
        auto a = std::make_shared<PlanetNew>(PlanetType::planetEarth, 290, 0, 0, "", 41, 400);
        auto b = std::make_shared<PlanetNew>(PlanetType::planetGasGiantType1, 290, 0, 0, "", 42, 400);
        int calls = 0;
        while (PlanetNew::BuildPendingDisplays(1e9, fixedSteps) > 0 && calls < 20) ++calls;
        EXPECT_EQ(calls + 1, 8 / fixedSteps) << "four steps a body, never more or fewer a call";
        EXPECT_TRUE(a->displayBuilt());
        EXPECT_TRUE(b->displayBuilt());
        a->Destroy();
        b->Destroy();
    }
}

TEST_F(PlanetDisplayTest, ABodyGoneWhileItsPicturesArePaintedLeavesNothingBehind) {
    PlanetNew::displayEnabled = true;
    PlanetNew::spreadDisplayBuilds = true;
    for (int i = 0; i < 6; ++i) {
        auto body = std::make_shared<PlanetNew>(PlanetType::planetEarth, 290, 0, 0, "", 300 + i, 400);
        if (i % 2) body->Destroy(); // gone at once, the painting called off or waited for
    }
    EXPECT_EQ(PlanetNew::pendingDisplays(), 0u) << "no body left in the queue after it went";
    auto last = std::make_shared<PlanetNew>(PlanetType::planetIcy, 150, 0, 0, "", 9, 60);
    last->awaitPictures();
    for (int i = 0; i < 10 && PlanetNew::BuildPendingDisplays(50) > 0; ++i) {
    }
    EXPECT_TRUE(last->displayBuilt());
}

} // namespace
