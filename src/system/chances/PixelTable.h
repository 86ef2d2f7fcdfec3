#pragma once
// A picture kept as one 32-bit value per pixel, rows top down. Reads outside
// the picture give 0, so a lookup at the map's edge never leaves the table.
#include <cstdint>
#include <vector>

class PixelTable {
public:
    PixelTable() = default;
    PixelTable(int32_t w, int32_t h, uint32_t fill = 0)
        : width(w < 0 ? 0 : w), height(h < 0 ? 0 : h),
          data(static_cast<size_t>(width) * static_cast<size_t>(height), fill) {}

    bool inside(int64_t x, int64_t y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    uint32_t at(int64_t x, int64_t y) const {
        return inside(x, y) ? data[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] : 0u;
    }
    void set(int64_t x, int64_t y, uint32_t v) {
        if (inside(x, y)) data[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = v;
    }
    bool empty() const { return data.empty(); }

    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> data;
};
