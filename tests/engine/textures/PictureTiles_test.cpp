/*
 * Checks how a picture is split into tiles that can stand in for it on screen. The split is tested
 * first as plain numbers, then the cut pixels are compared with their source, and last the tiles'
 * textures are drawn side by side and compared with one image of the whole picture. The steps
 * build on one another: cutting gives as many tiles as the layout for the same sizes, and a
 * texture is made from a tile that the cut has filled. Only the last test draws, so only it uses
 * the GL fixture.
 */
#include "engine/textures/PictureTiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/GlTexture.h"
#include "engine/textures/Texture.h"
#include "support/GlFixture.h"

using namespace engine;

namespace {

// A picture whose every pixel tells where it lies, half transparent in places.
Bitmap numbered(int w, int h) {
    // Red and green hold the column and row, so no two pixels are equal up to 256 x 256. Alpha
    // runs from 55 to 254, never 0: pixel (1, 0) gets 37 + 55 = 92.
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.setPixel32(x, y, (static_cast<uint32_t>((x * 37 + y * 11) % 200 + 55) << 24) |
                                   (static_cast<uint32_t>(x % 256) << 16) | (static_cast<uint32_t>(y % 256) << 8) |
                                   static_cast<uint32_t>((x * 7 + y * 13) % 256));
    return b;
}

} // namespace

TEST(PictureTilesTest, TilesShowEveryTexelOnceAndKeepTheirNeighboursTexelWithinThePicture) {
    struct Case {
        int w, h, side;
        size_t tiles;
    };
    // The tile count is columns times rows, each rounded up: 513 x 1025 by 256 needs 3 x 5 = 15.
    for (const Case& c : {Case{2048, 2048, 512, 16}, Case{1000, 37, 512, 2}, Case{1, 1, 512, 1},
                          Case{513, 1025, 256, 15}, Case{5, 3, 2, 6}, Case{7, 7, 7, 1}, Case{4, 9, 1, 36}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " by " << c.side);
        const std::vector<PictureTiles::Tile> tiles = PictureTiles::layout(c.w, c.h, c.side);
        ASSERT_EQ(tiles.size(), c.tiles);
        // One counter a texel: a gap leaves 0 and an overlap gives 2, so all must end at 1.
        std::vector<int> shown(static_cast<size_t>(c.w) * static_cast<size_t>(c.h), 0);
        for (const PictureTiles::Tile& t : tiles) {
            EXPECT_GE(t.width, 1);
            EXPECT_GE(t.height, 1);
            EXPECT_LE(t.width, c.side);
            EXPECT_LE(t.height, c.side);
            for (int y = t.y; y < t.y + t.height; ++y)
                for (int x = t.x; x < t.x + t.width; ++x)
                    if (x >= 0 && y >= 0 && x < c.w && y < c.h) ++shown[static_cast<size_t>(y) * c.w + x];
            // One texel more on every side that has a neighbour, none past the picture's edges.
            EXPECT_EQ(t.left, t.x > 0 ? 1 : 0);
            EXPECT_EQ(t.top, t.y > 0 ? 1 : 0);
            // The stored area ends one texel past the shown one, or at the picture's edge. In a
            // picture 5 wide, a tile at 2 that shows 2 texels stores 1 to 4, so 4 texels; one at 4
            // that shows 1 stores 3 and 4.
            EXPECT_EQ(t.x - t.left + t.storedWidth, std::min(c.w, t.x + t.width + 1));
            EXPECT_EQ(t.y - t.top + t.storedHeight, std::min(c.h, t.y + t.height + 1));
            // A layout is only numbers; the pixels come with the cut.
            EXPECT_TRUE(t.pixels.empty());
        }
        EXPECT_TRUE(std::all_of(shown.begin(), shown.end(), [](int n) { return n == 1; }));
    }
    EXPECT_TRUE(PictureTiles::layout(0, 5, 4).empty());
    EXPECT_TRUE(PictureTiles::layout(5, 5, 0).empty());
}

TEST(PictureTilesTest, CutTilesHoldThePicturesOwnPixelsAtTheirPlaces) {
    // 512 is larger than the picture, so that round covers a tile without neighbours.
    for (const int side : {2, 3, 512}) {
        SCOPED_TRACE(side);
        const Bitmap picture = numbered(7, 5);
        const std::vector<PictureTiles::Tile> tiles = PictureTiles::cut(picture, side);
        ASSERT_EQ(tiles.size(), PictureTiles::layout(7, 5, side).size());
        for (const PictureTiles::Tile& t : tiles) {
            // The sizes must match before the loops below use them to read pixels.
            ASSERT_EQ(t.pixels.width(), t.storedWidth);
            ASSERT_EQ(t.pixels.height(), t.storedHeight);
            for (int y = 0; y < t.storedHeight; ++y)
                for (int x = 0; x < t.storedWidth; ++x)
                    ASSERT_EQ(t.pixels.getPixel32(x, y), picture.getPixel32(t.x - t.left + x, t.y - t.top + y))
                        << "tile at " << t.x << "," << t.y << ", pixel " << x << "," << y;
        }
    }
}

using PictureTilesDrawTest = testing_support::GlFixture;

TEST_F(PictureTilesDrawTest, TilesSideBySideDrawAsTheWholePictureWithSmoothing) {
    // Magnified so that every seam spans pixels sampled from both sides of it.
    Bitmap pixels = numbered(9, 7);
    // The colours made above can exceed their alpha, so they are premultiplied before any texture
    // is made from them.
    GlTexture::premultiply(pixels.data(), pixels.data(), 9 * 7);
    auto drawn = [this](const std::shared_ptr<DisplayObject>& picture) {
        picture->setScale(6.5);
        // With this scale and offset the seam at column 4 falls at 4 * 6.5 - 2.3 = 23.7, between
        // whole pixels.
        picture->setPosition(-2.3, -1.7);
        stage().addChild(picture);
        std::vector<uint32_t> out = renderAll();
        // Taken off again, so that the next picture is drawn alone.
        stage().removeChild(picture.get());
        return out;
    };
    auto whole = std::make_shared<Image>(Texture::fromPremultiplied(9, 7, pixels.data()));
    whole->setTextureSmoothing(TextureSmoothing::Trilinear);
    const std::vector<uint32_t> expected = drawn(whole);

    const std::vector<PictureTiles::Tile> tiles = PictureTiles::cut(pixels, 4);
    ASSERT_EQ(tiles.size(), 6u);
    auto layer = std::make_shared<Sprite>();
    for (const PictureTiles::Tile& t : tiles) {
        auto image = std::make_shared<Image>(PictureTiles::texture(t));
        ASSERT_NE(image->texture(), nullptr);
        // The borrowed texels serve the smoothing only: they add nothing to the image's size, and
        // the image is placed by its shown corner.
        EXPECT_EQ(image->width(), t.width);
        EXPECT_EQ(image->height(), t.height);
        image->setPosition(t.x, t.y);
        image->setTextureSmoothing(TextureSmoothing::Trilinear);
        layer->addChild(image);
    }
    const std::vector<uint32_t> tiled = drawn(layer);
    ASSERT_EQ(tiled.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        ASSERT_TRUE(testing_support::colorNear(tiled[i], expected[i], 1))
            << "pixel " << i % testing_support::GlFixture::kWidth << "," << i / testing_support::GlFixture::kWidth;
    // A tile without pixels gives no texture.
    EXPECT_EQ(PictureTiles::texture(PictureTiles::Tile{}), nullptr);
}
