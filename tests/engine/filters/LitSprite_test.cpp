#include <gtest/gtest.h>

#include <cmath>

#include "engine/display/Image.h"
#include "engine/display/LightSource.h"
#include "engine/lighting/LightStyle.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/Texture.h"
#include "support/GlFixture.h"

using namespace engine;
using testing_support::channel;

namespace {
class LitSpriteTest : public testing_support::GlFixture {};

// A white 64 x 64 sprite whose normal map leans left on the left half and right
// on the right half (red is the normal's x; green "up"; blue towards the viewer).
Image* addLitSprite(Stage& stage, std::shared_ptr<LightStyle>* styleOut = nullptr) {
    Bitmap normals(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) normals.setPixel32(x, y, x < 32 ? 0xFF2580DA : 0xFFDA80DA);
    auto style = std::make_shared<LightStyle>(Texture::fromBitmap(normals));
    style->ambientRatio = 0.3;
    style->diffuseRatio = 0.7;
    style->specularRatio = 0;
    auto* img = stage.addChild(std::make_shared<Image>(Texture::fromColor(64, 64, 0xFFFFFFFF)));
    img->setStyle(style);
    if (styleOut) *styleOut = style;
    return img;
}

int brightness(uint32_t argb) { return channel(argb, 16) + channel(argb, 8) + channel(argb, 0); }
} // namespace

TEST_F(LitSpriteTest, BrighterOnTheLightsSide) {
    addLitSprite(stage());
    stage().addChild(LightSource::createAmbientLight(0xFFFFFF, 1.0));
    auto* sun = stage().addChild(LightSource::createDirectionalLight(0xFFFFFF, 1.0));
    sun->setRotationZ(0);   // travels to the right: it comes from the left
    auto px = renderAll();
    int left = brightness(px[32 * 64 + 10]), right = brightness(px[32 * 64 + 54]);
    EXPECT_GT(left, right + 100);
    // Turned round, the other side is lit.
    sun->setRotationZ(M_PI);
    px = renderAll();
    EXPECT_GT(brightness(px[32 * 64 + 54]), brightness(px[32 * 64 + 10]) + 100);
}

TEST_F(LitSpriteTest, AmbientOnlyLightsEvenlyAndTurnsWithTheSprite) {
    Image* img = addLitSprite(stage());
    auto* amb = stage().addChild(LightSource::createAmbientLight(0xFFFFFF, 1.0));
    auto px = renderAll();
    // 0.3 of white everywhere.
    EXPECT_NEAR(channel(px[32 * 64 + 10], 16), 77, 3);
    EXPECT_NEAR(channel(px[32 * 64 + 54], 16), 77, 3);
    amb->removeFromParent(true);
    // A sprite turned half round carries its normals with it.
    auto* sun = stage().addChild(LightSource::createDirectionalLight(0xFFFFFF, 1.0));
    sun->setRotationZ(0);
    img->setPivotX(32);
    img->setPivotY(32);
    img->setPosition(32, 32);
    img->setRotation(M_PI);
    px = renderAll();
    EXPECT_GT(brightness(px[32 * 64 + 10]), brightness(px[32 * 64 + 54]) + 100);
}

TEST_F(LitSpriteTest, NoLightsOnStageIsDarkAndNoNormalMapDrawsPlainly) {
    std::shared_ptr<LightStyle> style;
    addLitSprite(stage(), &style);
    auto dark = LightSource::createDirectionalLight();   // not on the stage: no light
    EXPECT_LT(brightness(pixelAt(10, 32)), 10);
    style->setNormalTexture(nullptr);
    EXPECT_EQ(pixelAt(10, 32) & 0xFFFFFF, 0xFFFFFFu);
}
