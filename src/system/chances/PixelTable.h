#pragma once
// A picture kept as one 32-bit value per pixel, rows top down. Reads outside
// the picture give 0, so a lookup at the map's edge never leaves the table.
//
// The galaxy's tables hold few distinct values (a density of 0 to 255, a
// handful of zone colours), so a table stores one byte a pixel, an index into
// its palette of values, while it has at most 256 of them; the 257th distinct
// value widens it to 32 bits a pixel. Reads give the same values either way.
#include <cstddef>
#include <cstdint>
#include <vector>

class PixelTable {
public:
    PixelTable() = default;
    PixelTable(int32_t w, int32_t h, uint32_t fill = 0)
        : width(w < 0 ? 0 : w), height(h < 0 ? 0 : h),
          data(static_cast<size_t>(width) * static_cast<size_t>(height), 0), palette(1, fill) {}

    bool inside(int64_t x, int64_t y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    uint32_t at(int64_t x, int64_t y) const { return inside(x, y) ? valueAt(indexOf(x, y)) : 0u; }
    void set(int64_t x, int64_t y, uint32_t v) {
        if (inside(x, y)) setAt(indexOf(x, y), v);
    }
    // The value of the pixel at row-major position i (i below width * height).
    uint32_t valueAt(size_t i) const { return wide.empty() ? palette[data[i]] : wide[i]; }
    void setAt(size_t i, uint32_t v);
    bool empty() const { return width <= 0 || height <= 0; }
    // Bytes the pixels take.
    size_t bytes() const { return data.size() + wide.size() * 4 + palette.size() * 4; }

    int32_t width = 0;
    int32_t height = 0;
    // Palette indices, one a pixel (empty once the table is wide).
    std::vector<uint8_t> data;
    std::vector<uint32_t> palette;
    // Values, one a pixel, once the table holds more than 256 distinct values.
    std::vector<uint32_t> wide;

private:
    size_t indexOf(int64_t x, int64_t y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
    }
    void widen();
    uint8_t last_ = 0;  // palette index of the value set last (runs of one value are common)
};
