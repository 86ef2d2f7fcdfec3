/*
 * Stores a picture in square tiles, each holding a byte of its values once while it is uniform and
 * per pixel once it varies. A tile's `stored` mask says which bytes have a block in `cells`, and
 * the blocks lie packed in byte order, so a block's position is the number of stored bytes below
 * it. read() puts a value together from both places; write() splits a byte out through storeByte()
 * the first time it differs. No path here merges a stored byte back, so equal pictures can be laid
 * out differently.
 */
#include "system/chances/PixelTable.h"

#include <algorithm>
#include <cstring>

namespace {

int popCount(uint8_t bits) {
    // Each step clears the lowest set bit: 0b1010 becomes 0b1000, then 0, which counts 2.
    int n = 0;
    for (; bits; bits &= static_cast<uint8_t>(bits - 1)) ++n;
    return n;
}

// Where byte k's cells begin among a tile's stored bytes.
int slotOf(uint8_t stored, int k) { return popCount(static_cast<uint8_t>(stored & ((1u << k) - 1u))); }

} // namespace

// A negative size becomes 0. Tile counts round up, so a width of 33 gives (33 + 31) >> 5 = 2 tiles
// across.
PixelTable::PixelTable(int32_t w, int32_t h, uint32_t fill)
    : width(w < 0 ? 0 : w), height(h < 0 ? 0 : h),
      tilesX_((width + kTileSide - 1) >> kTileShift) {
    const size_t tilesY = static_cast<size_t>((height + kTileSide - 1) >> kTileShift);
    tiles_.resize(static_cast<size_t>(tilesX_) * tilesY);
    for (Tile& t : tiles_) t.same = fill;
}

// The cells are held by unique_ptr, so they have to be copied by hand. A fully uniform tile has
// none and stays without an allocation.
PixelTable::PixelTable(const PixelTable& other)
    : width(other.width), height(other.height), tilesX_(other.tilesX_), tiles_(other.tiles_.size()) {
    for (size_t i = 0; i < tiles_.size(); ++i) {
        const Tile& from = other.tiles_[i];
        Tile& to = tiles_[i];
        to.same = from.same;
        to.stored = from.stored;
        if (const int n = popCount(from.stored)) {
            to.cells = std::make_unique<uint8_t[]>(static_cast<size_t>(n) * kTileCells);
            std::memcpy(to.cells.get(), from.cells.get(), static_cast<size_t>(n) * kTileCells);
        }
    }
}

PixelTable& PixelTable::operator=(const PixelTable& other) {
    // The copy is finished before it is moved in, so a failed allocation leaves this table as it
    // was.
    if (this != &other) *this = PixelTable(other);
    return *this;
}

PixelTable PixelTable::fromRows(int32_t w, int32_t h, const std::function<void(int32_t y, uint32_t* out)>& row) {
    PixelTable t(w, h);
    if (t.empty()) return t;
    // One band of tiles at a time: its rows as they come, then its tiles.
    std::vector<uint32_t> band(static_cast<size_t>(t.width) * kTileSide);
    std::vector<uint32_t> values(kTileCells);
    for (int32_t top = 0; top < t.height; top += kTileSide) {
        const int32_t rows = std::min(kTileSide, t.height - top);
        for (int32_t r = 0; r < rows; ++r) row(top + r, band.data() + static_cast<size_t>(r) * static_cast<size_t>(t.width));
        for (int32_t left = 0; left < t.width; left += kTileSide) {
            const int32_t cols = std::min(kTileSide, t.width - left);
            for (int32_t r = 0; r < kTileSide; ++r) {
                // Cells past the right or bottom edge repeat the nearest pixel inside. With a
                // width of 40, the second tile has 8 real columns, and its columns 8 to 31 all
                // take the value of column 39. Filling them with 0 instead would make a uniform
                // edge tile look varied and cost it stored bytes.
                const uint32_t* from = band.data() + static_cast<size_t>(std::min(r, rows - 1)) * static_cast<size_t>(t.width);
                for (int32_t c = 0; c < kTileSide; ++c)
                    values[static_cast<size_t>(r * kTileSide + c)] = from[left + std::min(c, cols - 1)];
            }
            t.tiles_[t.tileIndex(left, top)] = makeTile(values.data());
        }
    }
    return t;
}

PixelTable::Tile PixelTable::makeTile(const uint32_t* values) {
    Tile t;
    uint32_t differs = 0;
    // A bit of `differs` ends up set where some value departs from the first. Values 0xFF000010
    // and 0xFF000020 give 0x30, so byte 0 alone is stored and `same` becomes 0xFF000000.
    for (int i = 1; i < kTileCells; ++i) differs |= values[i] ^ values[0];
    for (int k = 0; k < 4; ++k)
        if ((differs >> (8 * k)) & 0xFFu) t.stored |= static_cast<uint8_t>(1u << k);
    uint32_t keptMask = 0;
    for (int k = 0; k < 4; ++k)
        if (!(t.stored & (1u << k))) keptMask |= 0xFFu << (8 * k);
    // Stored bytes must be 0 in `same`, because read() ORs the cell's byte over it.
    t.same = values[0] & keptMask;
    if (const int n = popCount(t.stored)) {
        t.cells = std::make_unique<uint8_t[]>(static_cast<size_t>(n) * kTileCells);
        int slot = 0;
        for (int k = 0; k < 4; ++k) {
            if (!(t.stored & (1u << k))) continue;
            uint8_t* out = t.cells.get() + static_cast<size_t>(slot++) * kTileCells;
            for (int i = 0; i < kTileCells; ++i) out[i] = static_cast<uint8_t>(values[i] >> (8 * k));
        }
    }
    return t;
}

// The pixel must lie inside the table; at() checks that before calling.
uint32_t PixelTable::read(int32_t x, int32_t y) const {
    const Tile& t = tiles_[tileIndex(x, y)];
    uint32_t v = t.same;
    if (t.stored) {
        const int cell = cellOf(x, y);
        int slot = 0;
        for (int k = 0; k < 4; ++k)
            if (t.stored & (1u << k))
                v |= static_cast<uint32_t>(t.cells[static_cast<size_t>(slot++) * kTileCells + static_cast<size_t>(cell)])
                     << (8 * k);
    }
    return v;
}

// Must be called only for a byte not stored yet. The blocks are copied into a larger array with a
// gap at the new byte's position: with bytes 1 and 3 stored, adding byte 2 puts it at slot 1 and
// moves byte 3 to slot 2.
void PixelTable::storeByte(Tile& t, int k) {
    const int n = popCount(t.stored);
    auto cells = std::make_unique<uint8_t[]>(static_cast<size_t>(n + 1) * kTileCells);
    const int at = slotOf(t.stored, k);
    if (at > 0) std::memcpy(cells.get(), t.cells.get(), static_cast<size_t>(at) * kTileCells);
    // Every pixel starts with the shared value, so the picture does not change. This has to come
    // before that byte of `same` is cleared below.
    std::memset(cells.get() + static_cast<size_t>(at) * kTileCells, static_cast<int>((t.same >> (8 * k)) & 0xFFu),
                kTileCells);
    if (n > at)
        std::memcpy(cells.get() + static_cast<size_t>(at + 1) * kTileCells,
                    t.cells.get() + static_cast<size_t>(at) * kTileCells, static_cast<size_t>(n - at) * kTileCells);
    t.cells = std::move(cells);
    t.stored |= static_cast<uint8_t>(1u << k);
    t.same &= ~(0xFFu << (8 * k));
}

void PixelTable::write(int32_t x, int32_t y, uint32_t v) {
    Tile& t = tileAt(x, y);
    const int cell = cellOf(x, y);
    for (int k = 0; k < 4; ++k) {
        const auto byte = static_cast<uint8_t>(v >> (8 * k));
        if (!(t.stored & (1u << k))) {
            // Writing the value the tile already shares costs nothing; only the first differing
            // write allocates a block.
            if (static_cast<uint8_t>(t.same >> (8 * k)) == byte) continue;
            storeByte(t, k);
        }
        // The slot is worked out after storeByte(), which may have shifted the blocks.
        t.cells[static_cast<size_t>(slotOf(t.stored, k)) * kTileCells + static_cast<size_t>(cell)] = byte;
    }
}

size_t PixelTable::bytes() const {
    size_t n = tiles_.size() * sizeof(Tile);
    // Each stored byte adds 1024 bytes, one for each of the tile's 32 x 32 cells.
    for (const Tile& t : tiles_) n += static_cast<size_t>(popCount(t.stored)) * kTileCells;
    return n;
}

bool PixelTable::operator==(const PixelTable& other) const {
    if (width != other.width || height != other.height) return false;
    // Pixels are compared through read() and not tile by tile: a pixel changed and then set back
    // leaves its tile with stored cells, yet the picture is equal.
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            if (read(x, y) != other.read(x, y)) return false;
    return true;
}
