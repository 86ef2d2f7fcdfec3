/*
 * Keeps a picture in one malloc block of four bytes per pixel and moves it to and from image
 * files. A load reads the file, walks the PNG's chunks, then hands PNG data to libpng and other
 * data to stb_image, with the size checked before the pixels are decoded. The sides and the block
 * change together, so the bounds checks keep pixel access away from a null block. File and codec
 * failures are logged and give an empty bitmap or false, while a failed allocation of the class's
 * own block throws.
 */
#include "engine/textures/Bitmap.h"

#include <png.h>
#include <stb_image.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <new>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Folders.h"

namespace engine {

namespace {
// Judges the upper limit alone. At 8192 on both sides the pixels take 8192 * 8192 * 4 = 268435456
// bytes, so the byte size of an accepted picture still fits an int.
bool bitmapSizeAllowed(int w, int h, const std::string& name) {
    if (w <= Bitmap::kMaxSide && h <= Bitmap::kMaxSide) return true;
    Log::error("image '" + name + "' is " + std::to_string(w) + " x " + std::to_string(h) +
               " pixels, larger than the game takes (" + std::to_string(Bitmap::kMaxSide) + " a side); skipped");
    return false;
}
} // namespace

// A PNG whose chunk claims more bytes than the file holds is broken: the
// decoder would first reserve room for the claimed length (up to gigabytes for
// a few damaged bytes) before finding the data missing.
bool Bitmap::pngChunksFit(const uint8_t* bytes, size_t size, const std::string& name) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (size < 8 || std::memcmp(bytes, kSignature, 8) != 0) return true;   // not a PNG: the decoder judges it
    size_t at = 8;
    // A chunk is a 4-byte big-endian length, a 4-byte type, the data and a 4-byte checksum, so it
    // spans length + 12 bytes. A first chunk of length 13 at offset 8 takes 25 bytes, and the next
    // starts at 33.
    while (at + 8 <= size) {
        const uint64_t length = (uint64_t(bytes[at]) << 24) | (uint64_t(bytes[at + 1]) << 16) |
                                (uint64_t(bytes[at + 2]) << 8) | uint64_t(bytes[at + 3]);
        const bool end = std::memcmp(bytes + at + 4, "IEND", 4) == 0;
        // The loop condition keeps at below size, so the subtraction can't wrap, and the 64-bit
        // length has room for the 12. Passing this test also keeps the step below from going past
        // the end.
        if (length + 12 > size - at) {
            Log::error("image '" + name + "' is broken: a chunk runs past the end of the file");
            return false;
        }
        if (end) return true;
        at += static_cast<size_t>(length) + 12;
    }
    return true;   // no end chunk: the decoder reports what is missing
}

// A negative side counts as 0. calloc already gives transparent black, so fill runs only for a
// colour other than 0, and a picture without area owns no block.
Bitmap::Bitmap(int width, int height, uint32_t argb) : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0) {
    if (byteSize() == 0) return;
    pixels_.reset(static_cast<uint8_t*>(std::calloc(byteSize(), 1)));
    if (!pixels_) throw std::bad_alloc();
    if (argb) fill(argb);
}

Bitmap::Bitmap(const Bitmap& other) : width_(other.width_), height_(other.height_) {
    if (!other.pixels_) return;
    pixels_.reset(static_cast<uint8_t*>(std::malloc(byteSize())));
    if (!pixels_) throw std::bad_alloc();
    std::memcpy(pixels_.get(), other.pixels_.get(), byteSize());
}

// The sides are zeroed along with the pointer: a moved-from bitmap that kept them would pass the
// bounds checks and read through null.
Bitmap::Bitmap(Bitmap&& other) noexcept
    : width_(std::exchange(other.width_, 0)), height_(std::exchange(other.height_, 0)),
      pixels_(std::move(other.pixels_)) {}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    pixels_ = std::move(other.pixels_);
    return *this;
}

Bitmap& Bitmap::operator=(const Bitmap& other) {
    // The copy is complete before the old pixels are let go, so a failed allocation leaves this
    // picture as it was.
    if (this != &other) *this = Bitmap(other);
    return *this;
}

uint32_t Bitmap::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    // Bytes lie in memory as R, G, B, A: FF 40 00 80 reads as 0x80FF4000.
    const uint8_t* p = pixels_.get() + (static_cast<size_t>(y) * width_ + x) * 4;
    return (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
}

void Bitmap::setPixel32(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = pixels_.get() + (static_cast<size_t>(y) * width_ + x) * 4;
    p[0] = (argb >> 16) & 0xFF;
    p[1] = (argb >> 8) & 0xFF;
    p[2] = argb & 0xFF;
    p[3] = (argb >> 24) & 0xFF;
}

void Bitmap::fill(uint32_t argb) {
    uint8_t* p = pixels_.get();
    const size_t n = byteSize();
    for (size_t i = 0; i + 3 < n; i += 4) {
        p[i] = (argb >> 16) & 0xFF;
        p[i + 1] = (argb >> 8) & 0xFF;
        p[i + 2] = argb & 0xFF;
        p[i + 3] = (argb >> 24) & 0xFF;
    }
}

Bitmap Bitmap::decodePng(const uint8_t* bytes, size_t size, const std::string& name) {
    if (!bytes || size == 0 || size > 0x7FFFFFFF) {
        Log::error("image '" + name + "': no data");
        return {};
    }
    if (!pngChunksFit(bytes, size, name)) return {};
    if (size >= 8 && png_sig_cmp(bytes, 0, 8) == 0) {
        // PNG files decode row by row straight into the bitmap's pixels.
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_memory(&image, bytes, size)) {
            Log::error("image '" + name + "' could not be decoded: " + image.message);
            png_image_free(&image);
            return {};
        }
        // Clamped before narrowing: a side above the int range could turn negative and slip under
        // the size limit.
        const int w = static_cast<int>(std::min<png_uint_32>(image.width, 0x7FFFFFFF));
        const int h = static_cast<int>(std::min<png_uint_32>(image.height, 0x7FFFFFFF));
        if (!bitmapSizeAllowed(w, h, name)) {
            png_image_free(&image);
            return {};
        }
        image.format = PNG_FORMAT_RGBA;
        Bitmap b;
        b.width_ = w;
        b.height_ = h;
        b.pixels_.reset(static_cast<uint8_t*>(std::malloc(b.byteSize())));
        if (!b.pixels_) throw std::bad_alloc();
        // A row stride of 0 means rows packed without gaps, as byteSize assumes. After success
        // libpng has released its own state, so only the failing paths free it.
        if (!png_image_finish_read(&image, nullptr, b.pixels_.get(), 0, nullptr)) {
            Log::error("image '" + name + "' could not be decoded: " + image.message);
            png_image_free(&image);
            return {};
        }
        return b;
    }
    // Other kinds (JPEG in texture mods) go to the general decoder.
    int w = 0, h = 0, n = 0;
    // The header alone is read first, to refuse an oversized picture before decoding it. An
    // unreadable header is left for the load below to report.
    if (stbi_info_from_memory(bytes, static_cast<int>(size), &w, &h, &n) && !bitmapSizeAllowed(w, h, name)) return {};
    stbi_uc* px = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &n, 4);
    if (!px) {
        Log::error("image '" + name + "' could not be decoded: " + (stbi_failure_reason() ? stbi_failure_reason() : "unknown"));
        return {};
    }
    // The decoder's block becomes the bitmap's (it allocates with malloc).
    Bitmap b;
    b.width_ = w;
    b.height_ = h;
    b.pixels_.reset(px);
    return b;
}

Bitmap Bitmap::loadPng(const std::string& path) {
    const auto read = Folders::readBytes(path, Folders::kMaxPictureBytes);
    if (!read) {
        Log::error("image '" + path + "' could not be loaded: " + read.reason());
        return {};
    }
    const std::vector<uint8_t>& bytes = *read;
    if (bytes.empty()) {
        Log::error("image '" + path + "' could not be loaded: the file is empty");
        return {};
    }
    return decodePng(bytes.data(), bytes.size(), path);
}

bool Bitmap::savePng(const std::string& path) const {
    if (empty()) {
        Log::error("refusing to write an empty image to '" + path + "'");
        return false;
    }
    // Encoded whole first, then written at once: a reader never finds half an
    // image. libpng and zlib encode it with their fast settings: a scripted run
    // writes a screenshot every few frames, and texture mods have every sheet
    // written out at once.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    const png_int_32 stride = width_ * 4;
    png_alloc_size_t size = 0;
    std::vector<uint8_t> bytes;
    // Without a buffer the call only works out the size needed. The second call writes, and the
    // vector is then set to the size it reports.
    bool encoded = png_image_write_to_memory(&image, nullptr, &size, 0, pixels_.get(), stride, nullptr);
    if (encoded) {
        bytes.resize(size);
        encoded = png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels_.get(), stride, nullptr);
        bytes.resize(size);
    }
    if (!encoded) {
        Log::error("could not encode image '" + path + "': " + image.message);
        png_image_free(&image);
        return false;
    }
    if (auto written = AtomicFile::write(path, bytes); !written) {
        Log::error("could not write image '" + path + "': " + written.reason());
        return false;
    }
    return true;
}

} // namespace engine
