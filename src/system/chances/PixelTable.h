#pragma once
// A picture kept as one 32-bit value per pixel, rows top down. Reads outside
// the picture give 0, so a lookup at the map's edge never leaves the table.
//
// The galaxy's tables are large (2048 x 2048) but mostly smooth: a density of
// 0 to 255 that is 0 outside the galaxy, zone colours whose red and blue are 0
// over most of the map and whose alpha never changes. So the table is cut into
// square tiles, and each tile keeps each of the four bytes of its values (blue,
// green, red, alpha) as one byte when it is the same over the whole tile, and
// as a byte a pixel only where it varies. Reads give the same values whatever
// is stored how.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class PixelTable {
public:
    PixelTable() = default;
    PixelTable(int32_t w, int32_t h, uint32_t fill = 0);
    PixelTable(PixelTable&&) noexcept = default;
    PixelTable& operator=(PixelTable&&) noexcept = default;
    PixelTable(const PixelTable& other);
    PixelTable& operator=(const PixelTable& other);

    // A table filled row by row, top down: `row(y, out)` writes the `w` values
    // of row y. Rows are asked for in order, each once, so a filler that draws
    // from a random source draws in the order of a pixel-by-pixel fill.
    static PixelTable fromRows(int32_t w, int32_t h, const std::function<void(int32_t y, uint32_t* out)>& row);

    bool inside(int64_t x, int64_t y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    uint32_t at(int64_t x, int64_t y) const {
        return inside(x, y) ? read(static_cast<int32_t>(x), static_cast<int32_t>(y)) : 0u;
    }
    void set(int64_t x, int64_t y, uint32_t v) {
        if (inside(x, y)) write(static_cast<int32_t>(x), static_cast<int32_t>(y), v);
    }
    // The value of the pixel at row-major position i (i below width * height).
    uint32_t valueAt(size_t i) const { return at(column(i), row(i)); }
    void setAt(size_t i, uint32_t v) { set(column(i), row(i), v); }
    bool empty() const { return width <= 0 || height <= 0; }
    // Bytes the pixels take.
    size_t bytes() const;
    // Same size and the same value at every pixel.
    bool operator==(const PixelTable& other) const;

    int32_t width = 0;
    int32_t height = 0;

    static constexpr int32_t kTileShift = 5;
    static constexpr int32_t kTileSide = 1 << kTileShift;
    static constexpr int32_t kTileCells = kTileSide * kTileSide;

private:
    int64_t column(size_t i) const { return static_cast<int64_t>(i % static_cast<size_t>(width)); }
    int64_t row(size_t i) const { return static_cast<int64_t>(i / static_cast<size_t>(width)); }
    struct Tile {
        uint32_t same = 0;     // the bytes kept once for the whole tile (0 where a byte is stored)
        uint8_t stored = 0;    // bit k: byte k (bits 8k to 8k+7) is kept a pixel
        std::unique_ptr<uint8_t[]> cells;  // the stored bytes, kTileCells each, byte 0 first
    };
    uint32_t read(int32_t x, int32_t y) const;
    void write(int32_t x, int32_t y, uint32_t v);
    Tile& tileAt(int32_t x, int32_t y) { return tiles_[tileIndex(x, y)]; }
    size_t tileIndex(int32_t x, int32_t y) const {
        return static_cast<size_t>(y >> kTileShift) * static_cast<size_t>(tilesX_) + static_cast<size_t>(x >> kTileShift);
    }
    static int cellOf(int32_t x, int32_t y) { return ((y & (kTileSide - 1)) << kTileShift) | (x & (kTileSide - 1)); }
    // Keeps byte k of the tile a pixel from now on (each cell starts as the byte kept once).
    static void storeByte(Tile& t, int k);
    // A tile made from its values (kTileCells, row by row; cells past the table's edge repeat a value inside).
    static Tile makeTile(const uint32_t* values);

    int32_t tilesX_ = 0;
    std::vector<Tile> tiles_;
};
