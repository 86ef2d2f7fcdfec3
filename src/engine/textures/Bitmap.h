#pragma once
// A CPU-side picture: 8-bit RGBA, straight (not premultiplied) alpha, rows top down.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace engine {

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, uint32_t argb = 0);
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    Bitmap(Bitmap&& other) noexcept;              // leaves the other one empty
    Bitmap& operator=(Bitmap&& other) noexcept;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    uint8_t* data() { return pixels_.get(); }
    const uint8_t* data() const { return pixels_.get(); }
    size_t byteSize() const { return static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4; }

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
    // False (logged) when a chunk of the PNG claims more bytes than the file
    // holds: a decoder would reserve room for the claimed length first (up to
    // gigabytes for a few damaged bytes). True for bytes that are no PNG.
    static bool pngChunksFit(const uint8_t* bytes, size_t size, const std::string& nameForErrors);

private:
    struct Free {
        void operator()(uint8_t* p) const { std::free(p); }
    };
    // Pixels from malloc: a decoded picture keeps the decoder's own block
    // (no copy), and a new one starts from zeroed pages the system hands out
    // untouched.
    int width_ = 0, height_ = 0;
    std::unique_ptr<uint8_t, Free> pixels_;
};

} // namespace engine
