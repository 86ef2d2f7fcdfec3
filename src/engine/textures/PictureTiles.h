#pragma once
// A picture too large to hand to the GPU in one frame, cut into tiles that
// each become a texture of their own, one or a few a frame: a fresh texture
// costs the driver its whole size at once (for 2048 x 2048, 16 MB of pages
// cleared, about 9 ms on a software driver, before a pixel is sent), a tile
// of 512 a sixteenth of it. Each tile keeps one texel of its neighbours
// around the texels it shows, so that drawn side by side, each showing its
// own texels, the tiles sample with smoothing as the whole picture does:
// the same texels on both sides of every seam, the picture's own edges
// clamped as the whole picture's are.
#include <memory>
#include <vector>

#include "engine/textures/Bitmap.h"

namespace engine {

class Texture;

class PictureTiles {
public:
    struct Tile {
        int x = 0, y = 0, width = 0, height = 0;   // the texels it shows, in the picture
        int left = 0, top = 0;                       // texels of its neighbours kept before them
        int storedWidth = 0, storedHeight = 0;       // its pixels: the shown ones and the kept ones
        Bitmap pixels;                               // premultiplied, storedWidth x storedHeight
    };
    // The tiles of a picture of this size, at most `side` texels a side (the
    // last of a row or column smaller), row by row; their pixels left empty.
    static std::vector<Tile> layout(int width, int height, int side);
    // The tiles of a picture, pixels and all (any thread: no GL).
    static std::vector<Tile> cut(const Bitmap& premultiplied, int side);
    // GL thread: the tile's texture, made from its pixels as they stand
    // (nothing cleared first), shown as the region of its own texels; null
    // for a tile without its pixels.
    static std::shared_ptr<Texture> texture(const Tile& tile);
};

} // namespace engine
