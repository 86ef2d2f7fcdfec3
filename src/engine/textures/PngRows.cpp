/*
 * Hands out a PNG's rows as straight RGBA by one of two paths, chosen once in the constructor.
 * Plain 8-bit files keep their compressed bytes in memory and libpng decodes one row for each
 * next(); other files are decoded whole and copied out row by row. Whether Impl::png is null tells
 * next() which path is in use. A libpng error comes back through longjmp, so the methods that read
 * with libpng set their own jump point first.
 */
#include "engine/textures/PngRows.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <iterator>
#include <vector>

#include "engine/Log.h"
#include "engine/io/Folders.h"
#include "engine/textures/Bitmap.h"

namespace engine {

struct PngRows::Impl {
    std::string name;
    std::vector<uint8_t> bytes;
    size_t at = 0;
    png_structp png = nullptr;
    png_infop info = nullptr;
    int width = 0, height = 0, row = 0;
    bool ok = false;
    bool gray = false, alpha = false;   // the file's own rows, before widening to RGBA
    std::vector<uint8_t> fileRow;
    Bitmap whole;                       // files read whole (see the header)

    // Either pointer may still be null here: after the whole-picture path, or when libpng could
    // not create its structs.
    ~Impl() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    }

    static void readBytes(png_structp p, png_bytep out, png_size_t n) {
        auto* self = static_cast<Impl*>(png_get_io_ptr(p));
        // `at` never passes the size, so the subtraction cannot wrap, while adding n to `at` could
        // overflow.
        if (n > self->bytes.size() - self->at) png_error(p, "the file ends early");
        std::memcpy(out, self->bytes.data() + self->at, n);
        self->at += n;
    }
    static void fail(png_structp p, png_const_charp message) {
        auto* self = static_cast<Impl*>(png_get_error_ptr(p));
        Log::error("image '" + self->name + "' could not be decoded: " + message);
        // libpng requires that an error handler does not return. The jump lands at the latest
        // setjmp, in openRows() or next(), and runs no destructors on the way, so nothing that
        // owns memory may be alive here.
        png_longjmp(p, 1);
    }
    static void warn(png_structp, png_const_charp) {}

    // Reads the header; true when the rows can be read one at a time.
    bool openRows() {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, &Impl::fail, &Impl::warn);
        if (!png) return false;
        info = png_create_info_struct(png);
        if (!info) return false;
        if (setjmp(png_jmpbuf(png))) return false;
        png_set_read_fn(png, this, &Impl::readBytes);
        png_read_info(png, info);
        png_uint_32 w = 0, h = 0;
        int depth = 0, colour = 0, interlace = 0;
        png_get_IHDR(png, info, &w, &h, &depth, &colour, &interlace, nullptr, nullptr);
        // Only rows that need no more than widening to four channels pass. A tRNS chunk, for
        // instance, would add transparency that next() does not work out.
        const bool plain = depth == 8 && interlace == PNG_INTERLACE_NONE &&
                           (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA ||
                            colour == PNG_COLOR_TYPE_RGB || colour == PNG_COLOR_TYPE_RGB_ALPHA) &&
                           !png_get_valid(png, info, PNG_INFO_tRNS | PNG_INFO_gAMA | PNG_INFO_sRGB | PNG_INFO_iCCP |
                                                         PNG_INFO_cHRM | PNG_INFO_sBIT);
        if (!plain || w > static_cast<png_uint_32>(Bitmap::kMaxSide) ||
            h > static_cast<png_uint_32>(Bitmap::kMaxSide))
            return false;
        width = static_cast<int>(w);
        height = static_cast<int>(h);
        gray = colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA;
        alpha = colour == PNG_COLOR_TYPE_GRAY_ALPHA || colour == PNG_COLOR_TYPE_RGB_ALPHA;
        // Bytes a row before widening: 100 pixels take 100 in gray, 200 in gray with alpha, 300 in
        // RGB and 400 in RGBA.
        fileRow.resize(png_get_rowbytes(png, info));
        return true;
    }
};

PngRows::PngRows(const std::string& path) : impl_(std::make_unique<Impl>()) {
    Impl& d = *impl_;
    d.name = path;
    auto read = Folders::readBytes(path, Folders::kMaxPictureBytes);
    if (!read) {
        Log::error("image '" + path + "' could not be loaded: " + read.reason());
        return;
    }
    d.bytes = std::move(*read);
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    const bool png = d.bytes.size() >= 8 && std::memcmp(d.bytes.data(), kSignature, 8) == 0;
    // The order matters: the chunks are checked before libpng is given the bytes. When openRows()
    // returns false it may leave its structs half set up, and they are destroyed below.
    if (png && Bitmap::pngChunksFit(d.bytes.data(), d.bytes.size(), path) && d.openRows()) {
        d.ok = true;
        return;
    }
    // Anything else the whole-picture decoder reads, and judges.
    if (d.png) png_destroy_read_struct(&d.png, d.info ? &d.info : nullptr, nullptr);
    // From here on a null png sends next() to the decoded picture.
    d.png = nullptr;
    d.info = nullptr;
    d.whole = Bitmap::decodePng(d.bytes.data(), d.bytes.size(), path);
    // Swapping with an empty vector gives the memory back, since the compressed bytes are no
    // longer needed.
    std::vector<uint8_t>().swap(d.bytes);
    d.width = d.whole.width();
    d.height = d.whole.height();
    d.ok = !d.whole.empty();
}

PngRows::~PngRows() = default;

bool PngRows::ok() const { return impl_->ok; }
int PngRows::width() const { return impl_->width; }
int PngRows::height() const { return impl_->height; }

bool PngRows::next(uint8_t* rgba) {
    Impl& d = *impl_;
    if (!d.ok || d.row >= d.height) return false;
    const size_t n = static_cast<size_t>(d.width);
    if (!d.png) {
        // Row 3 of a picture 10 wide starts at byte 3 * 10 * 4 = 120.
        std::memcpy(rgba, d.whole.data() + static_cast<size_t>(d.row) * n * 4, n * 4);
        ++d.row;
        return true;
    }
    // The jump point must be set anew in each call, because one set in a function that has
    // returned is no longer valid. After an error ok() turns false and later calls read nothing.
    if (setjmp(png_jmpbuf(d.png))) {
        d.ok = false;
        return false;
    }
    png_read_row(d.png, d.fileRow.data(), nullptr);
    const uint8_t* in = d.fileRow.data();
    for (size_t x = 0; x < n; ++x) {
        uint8_t* out = rgba + x * 4;
        if (d.gray) {
            out[0] = out[1] = out[2] = in[0];
            out[3] = d.alpha ? in[1] : 0xFF;
            in += d.alpha ? 2 : 1;
        } else {
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
            out[3] = d.alpha ? in[3] : 0xFF;
            in += d.alpha ? 4 : 3;
        }
    }
    ++d.row;
    return true;
}

} // namespace engine
