#pragma once
// A CPU-side picture: 8-bit RGBA, straight (not premultiplied) alpha, rows top down.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, uint32_t argb = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    uint8_t* data() { return pixels_.data(); }
    const uint8_t* data() const { return pixels_.data(); }

    // Colours as the runtime's 32-bit ARGB; out-of-range reads give 0, writes are dropped.
    uint32_t getPixel32(int x, int y) const;
    void setPixel32(int x, int y, uint32_t argb);
    void fill(uint32_t argb);

    // The largest side of a picture the game takes from a file: larger ones
    // (whose pixels alone would take gigabytes) are refused before decoding.
    static constexpr int kMaxSide = 8192;

    // PNG files. A missing or broken file, or one larger than kMaxSide on a
    // side, logs an error and gives an empty bitmap.
    static Bitmap loadPng(const std::string& path);
    static Bitmap decodePng(const uint8_t* bytes, size_t size, const std::string& nameForErrors);
    bool savePng(const std::string& path) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
};

} // namespace engine
