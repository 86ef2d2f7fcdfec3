#include "engine/display/TexturesAhead.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/GlTexture.h"
#include "engine/textures/Texture.h"
#include "support/GlFixture.h"

using namespace engine;
using testing_support::GlFixture;

namespace {

using TexturesAheadTest = GlFixture;

// A half-transparent picture made when first drawn, counting how often its pixels are made.
std::shared_ptr<Texture> madeWhenDrawn(uint32_t argb, int& made, int w = 8, int h = 8) {
    return Texture::whenDrawn(w, h, [argb, w, h, &made] {
        ++made;
        Bitmap b(w, h);
        b.fill(argb);
        return b;
    });
}

} // namespace

TEST_F(TexturesAheadTest, MakesWhatTheNextFrameDrawsAsItsDrawingWouldHave) {
    int madeShown = 0, madeHidden = 0, madeFaded = 0, madeLazy = 0;
    auto seen = madeWhenDrawn(0x80FF4020, madeShown);
    auto hidden = madeWhenDrawn(0x80FF4020, madeHidden);
    auto faded = madeWhenDrawn(0x80FF4020, madeFaded);
    auto lazy = madeWhenDrawn(0x80FF4020, madeLazy);

    // The same picture drawn the usual way, made by its first drawing.
    auto* lazyImage = stage().addChild(std::make_shared<Image>(lazy));
    lazyImage->setScale(8);
    const std::vector<uint32_t> drawnLazily = renderAll();
    ASSERT_TRUE(lazy->base()->made());
    stage().removeChild(lazyImage, true);

    auto* world = stage().addChild(std::make_shared<Sprite>());
    auto* image = world->addChild(std::make_shared<Image>(seen));
    image->setScale(8);
    auto* closed = world->addChild(std::make_shared<Sprite>());
    closed->addChild(std::make_shared<Image>(hidden));
    closed->setVisible(false);
    world->addChild(std::make_shared<Image>(faded))->setAlpha(0);
    // A second image of the same texture is one texture to make.
    auto* twice = world->addChild(std::make_shared<Image>(seen));

    TexturesAhead ahead(stage());
    EXPECT_EQ(ahead.count(), 1u);
    ahead.make();
    EXPECT_TRUE(ahead.ready());
    EXPECT_EQ(madeShown, 1);
    EXPECT_TRUE(seen->base()->made());
    // What the frame does not draw stays packed.
    EXPECT_FALSE(hidden->base()->made());
    EXPECT_FALSE(faded->base()->made());
    EXPECT_EQ(madeHidden + madeFaded, 0);

    // The frame draws it as made, and the same as the picture made when drawn.
    world->removeChild(twice, true);
    const std::vector<uint32_t> drawnAhead = renderAll();
    EXPECT_EQ(madeShown, 1);
    ASSERT_EQ(drawnAhead.size(), drawnLazily.size());
    EXPECT_EQ(drawnAhead, drawnLazily);

    // Nothing waiting: nothing to do.
    TexturesAhead none(stage());
    EXPECT_EQ(none.count(), 0u);
    EXPECT_TRUE(none.ready());
    none.make();
    stage().removeChild(world, true);
}

TEST_F(TexturesAheadTest, ABrokenPictureLeavesTheTextureTransparent) {
    int made = 0;
    // The maker gives an empty picture (kept pixels found broken).
    auto broken = Texture::whenDrawn(8, 8, [&made] {
        ++made;
        return Bitmap();
    });
    auto* image = stage().addChild(std::make_shared<Image>(broken));
    image->setScale(8);
    TexturesAhead ahead(stage());
    ASSERT_EQ(ahead.count(), 1u);
    ahead.make();
    EXPECT_TRUE(broken->base()->made());
    EXPECT_EQ((pixelAt(20, 20) >> 24) & 0xFF, 0xFFu);  // the stage's own colour shows through
    EXPECT_TRUE(testing_support::colorNear(pixelAt(20, 20), pixelAt(63, 63)));
    stage().removeChild(image, true);
}
