// The display stage of a body on a GPU context: the plain final picture as a
// texture and image, shown on the stage, and released once.
#include <gtest/gtest.h>

#include <memory>

#include "engine/display/Image.h"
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

TEST_F(PlanetDisplayTest, BodyShowsItsPicture) {
    PlanetNew::displayEnabled = true;
    auto body = std::make_shared<PlanetNew>(PlanetType::planetIcy, 150, 0, 0, "", 12, 60);
    ASSERT_TRUE(body->planetTexture);
    ASSERT_TRUE(body->planetImage);
    EXPECT_NEAR(body->planetImage->width(), body->planetSize * 1.5, 1.0);
    stage().addChild(body);
    body->setPosition(kWidth / 2 - body->planetSize / 2, kHeight / 2 - body->planetSize / 2);
    uint32_t middle = pixelAt(kWidth / 2, kHeight / 2);
    EXPECT_NE(middle & 0xFFFFFF, 0u) << "the disc shows";
    EXPECT_EQ(pixelAt(0, 0) & 0xFFFFFF, 0u) << "outside the disc the stage shows";
    body->Destroy();
    body->Destroy();
    EXPECT_EQ(stage().numChildren(), 0);
    EXPECT_FALSE(body->planetTexture);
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
    stage().addChild(again);
    again->setPosition(0, 0);
    again->planetImage->setScale(64.0 / 8);
    EXPECT_EQ(pixelAt(32, 32) & 0xFFFFFF, 0x336699u) << "the shared art still draws after the first body went";
}

} // namespace
