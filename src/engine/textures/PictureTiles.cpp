/*
 * Splits a picture into a grid of tiles and turns each into a texture. layout() only does
 * arithmetic, cut() copies the pixels into that layout, and texture() uploads one tile and shows
 * the part without its borrowed texels.
 */
#include "engine/textures/PictureTiles.h"

#include <algorithm>
#include <cstring>

#include "engine/geom/Rectangle.h"
#include "engine/textures/Texture.h"

namespace engine {

std::vector<PictureTiles::Tile> PictureTiles::layout(int width, int height, int side) {
    std::vector<Tile> tiles;
    if (width < 1 || height < 1 || side < 1) return tiles;
    for (int y = 0; y < height; y += side) {
        for (int x = 0; x < width; x += side) {
            Tile t;
            t.x = x;
            t.y = y;
            // For a picture 1000 wide and a side of 512, the first tile shows 512 texels and
            // stores 513 (one borrowed on the right); the second starts at 512, shows 488 and
            // stores 489 (one borrowed on the left).
            t.width = std::min(side, width - x);
            t.height = std::min(side, height - y);
            t.left = x > 0 ? 1 : 0;
            t.top = y > 0 ? 1 : 0;
            t.storedWidth = t.left + t.width + (x + t.width < width ? 1 : 0);
            t.storedHeight = t.top + t.height + (y + t.height < height ? 1 : 0);
            tiles.push_back(std::move(t));
        }
    }
    return tiles;
}

std::vector<PictureTiles::Tile> PictureTiles::cut(const Bitmap& premultiplied, int side) {
    std::vector<Tile> tiles = layout(premultiplied.width(), premultiplied.height(), side);
    const size_t pictureRow = static_cast<size_t>(premultiplied.width()) * 4;
    for (Tile& t : tiles) {
        t.pixels = Bitmap(t.storedWidth, t.storedHeight);
        const size_t row = static_cast<size_t>(t.storedWidth) * 4;
        // The copy starts at the borrowed texels: a tile at x 512 with left 1 reads from column
        // 511.
        const uint8_t* from = premultiplied.data() + static_cast<size_t>(t.y - t.top) * pictureRow +
                              static_cast<size_t>(t.x - t.left) * 4;
        for (int r = 0; r < t.storedHeight; ++r)
            std::memcpy(t.pixels.data() + static_cast<size_t>(r) * row, from + static_cast<size_t>(r) * pictureRow, row);
    }
    return tiles;
}

std::shared_ptr<Texture> PictureTiles::texture(const Tile& tile) {
    if (tile.pixels.empty() || tile.pixels.width() != tile.storedWidth || tile.pixels.height() != tile.storedHeight) return nullptr;
    auto whole = Texture::fromPremultiplied(tile.storedWidth, tile.storedHeight, tile.pixels.data());
    if (!whole) return nullptr;
    // The sub-texture shares the GlTexture, which therefore outlives `whole`.
    return Texture::fromTexture(whole, Rectangle(tile.left, tile.top, tile.width, tile.height));
}

} // namespace engine
