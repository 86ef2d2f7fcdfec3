/*
 * Owns an OpenGL texture and counts the GPU memory such textures take. A texture is created at
 * once, adopted from a finished id, or put off until first use, when makeNow runs the stored
 * function and uploads its picture. Methods that change or delete an existing texture call
 * beforeChange first. A failed creation leaves the id at 0, which makes later uploads and clears
 * do nothing. The GL calls need a current context on the calling thread.
 */
#include "engine/textures/GlTexture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/LargePages.h"
#include "engine/Log.h"
#include "engine/textures/Bitmap.h"

namespace engine {

namespace {
// Totals over all textures, in bytes except g_failures. g_uploaded only grows, g_live follows
// creation and disposal, and a g_budget of 0 means no limit. Nothing here locks them.
uint64_t g_uploaded = 0;
uint64_t g_live = 0;
uint64_t g_peakLive = 0;
uint64_t g_budget = 0;
uint64_t g_failures = 0;
} // namespace

// Has to run before the new pixels or the deletion: afterwards drawPending would find the texture
// already changed or gone.
void GlTexture::beforeChange() const {
    if (id_ && pendingIn_) pendingIn_->drawPending(*this);
}

void GlTexture::setBudget(uint64_t bytes) { g_budget = bytes; }
uint64_t GlTexture::budget() { return g_budget; }
uint64_t GlTexture::allocationFailures() { return g_failures; }

void GlTexture::noteAllocationFailure(const char* what) {
    ++g_failures;
    Log::error(std::string("GPU memory: ") + what);
}

uint64_t GlTexture::uploadedBytes() { return g_uploaded; }
uint64_t GlTexture::liveBytes() { return g_live; }
uint64_t GlTexture::peakLiveBytes() { return g_peakLive; }

bool GlTexture::clearTransparent() {
    makeNow();
    if (!id_) return false;
    beforeChange();
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    GLfloat color[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, color);
    GLboolean mask[4];
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id_, 0);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (ok) {
        // glClear obeys the scissor box and the colour mask, so both are opened for the clear and
        // put back after it; otherwise some pixels or channels could keep their old values.
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glClearColor(color[0], color[1], color[2], color[3]);
        glColorMask(mask[0], mask[1], mask[2], mask[3]);
        if (scissor) glEnable(GL_SCISSOR_TEST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glDeleteFramebuffers(1, &fbo);
    return ok;
}

void GlTexture::uploadRegion(int x, int y, int w, int h, const uint8_t* rgba) {
    makeNow();
    // A region that doesn't fit is dropped whole, not clipped: in a texture 100 wide, x = 90 with
    // w = 20 does nothing. The bytes go up as they are, without the premultiplying that upload
    // does.
    if (!id_ || !rgba || w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > width_ || y + h > height_) return;
    beforeChange();
    glBindTexture(GL_TEXTURE_2D, id_);
    // Rows are packed tightly. With GL's default alignment of 4, a row of 5 one-byte pixels would
    // be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    LargePages pages(static_cast<size_t>(w) * static_cast<size_t>(h) * static_cast<size_t>(bytesPerPixel_));
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, coverage() ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    if (mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
    g_uploaded += static_cast<uint64_t>(w) * static_cast<uint64_t>(h) * static_cast<uint64_t>(bytesPerPixel_);
}

GlTexture::GlTexture(int width, int height, bool mipmaps)
    : width_(width < 1 ? 1 : width), height_(height < 1 ? 1 : height), mipmaps_(mipmaps) {
    create(nullptr);
}

GlTexture::GlTexture(int width, int height, const uint8_t* premultipliedRgba)
    : width_(width < 1 ? 1 : width), height_(height < 1 ? 1 : height), mipmaps_(false) {
    // Pixels for a texture of another size than asked are not read.
    create(premultipliedRgba && width == width_ && height == height_ ? premultipliedRgba : nullptr);
}

GlTexture::GlTexture(int width, int height, Coverage)
    : width_(width < 1 ? 1 : width), height_(height < 1 ? 1 : height), mipmaps_(false), bytesPerPixel_(1) {
    create(nullptr);
}

GlTexture::GlTexture(int width, int height, std::function<Bitmap()> pixels)
    : width_(width < 1 ? 1 : width), height_(height < 1 ? 1 : height), mipmaps_(false), pixels_(std::move(pixels)) {}

// Takes over the id, so dispose deletes it like one made here. Its memory is counted at 4 bytes a
// pixel, without a budget check.
GlTexture::GlTexture(int width, int height, MadeElsewhere made)
    : width_(width < 1 ? 1 : width), height_(height < 1 ? 1 : height), mipmaps_(false) {
    id_ = made.id;
    if (!id_) return;
    const uint64_t bytes = static_cast<uint64_t>(width_) * static_cast<uint64_t>(height_) * 4;
    g_live += bytes;
    g_peakLive = std::max(g_peakLive, g_live);
    if (made.withPixels) g_uploaded += bytes;
}

void GlTexture::makeNow() {
    if (id_ || !pixels_) return;
    // The function is taken out before it runs, so the makeNow calls inside upload and
    // clearTransparent can't run it again, even when the creation failed.
    const Bitmap picture = std::exchange(pixels_, nullptr)();
    create(nullptr);
    if (!picture.empty()) upload(picture);
    else clearTransparent();
}

void GlTexture::makeWithPremultiplied(const Bitmap& premultiplied) {
    if (!waitsForPixels()) return;
    // Dropped first: if create fails, clearTransparent would otherwise run the function through
    // makeNow.
    pixels_ = nullptr;
    const bool fits = premultiplied.width() == width_ && premultiplied.height() == height_ && !coverage();
    create(fits ? premultiplied.data() : nullptr);
    if (!fits) clearTransparent();
}

void GlTexture::create(const uint8_t* pixels) {
    const uint64_t bytes = static_cast<uint64_t>(width_) * static_cast<uint64_t>(height_) *
                           static_cast<uint64_t>(bytesPerPixel_);
    // With a budget of 1000000 and 900000 bytes live, a 256 x 256 colour texture needs 262144 more
    // and is refused before any GL call.
    if (g_budget > 0 && g_live + bytes > g_budget) {
        allocationFailed_ = true;
        noteAllocationFailure(("no room for a texture of " + std::to_string(width_) + " x " +
                               std::to_string(height_) + " within the budget").c_str());
        return;
    }
    // Errors left by earlier calls are not this texture's.
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
    GLuint id = 0;
    glGenTextures(1, &id);
    id_ = id;
    // The driver takes (and fills) the texture's memory here.
    LargePages pages(bytes);
    glBindTexture(GL_TEXTURE_2D, id_);
    if (pixels) glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (coverage()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width_, height_, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
        // The one stored channel is read as all four, so a coverage of 128 samples as (128, 128,
        // 128, 128), which is white premultiplied by that alpha.
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
    if (glGetError() == GL_OUT_OF_MEMORY) {
        glDeleteTextures(1, &id);
        id_ = 0;
        allocationFailed_ = true;
        noteAllocationFailure(("the driver has no memory for a texture of " + std::to_string(width_) + " x " +
                               std::to_string(height_)).c_str());
        return;
    }
    // GL's default minifying filter expects mipmap levels; without them the texture would be
    // incomplete and not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (id_) {
        g_live += bytes;
        g_peakLive = std::max(g_peakLive, g_live);
        if (pixels) g_uploaded += bytes;
    }
}

// Adding 127 rounds to the nearest: 201 at alpha 128 gives (25728 + 127) / 255 = 101, where plain
// division gives 100. Each byte is read before it is written, so in and out may be the same block.
void GlTexture::premultiply(const uint8_t* in, uint8_t* out, size_t pixels) {
    for (size_t i = 0; i < pixels * 4; i += 4) {
        const unsigned a = in[i + 3];
        out[i] = static_cast<uint8_t>((in[i] * a + 127) / 255);
        out[i + 1] = static_cast<uint8_t>((in[i + 1] * a + 127) / 255);
        out[i + 2] = static_cast<uint8_t>((in[i + 2] * a + 127) / 255);
        out[i + 3] = static_cast<uint8_t>(a);
    }
}

GlTexture::~GlTexture() { dispose(); }

void GlTexture::dispose() {
    pixels_ = nullptr;
    if (id_) {
        beforeChange();
        GLuint id = id_;
        glDeleteTextures(1, &id);
        id_ = 0;
        // A second call finds id_ at 0 and skips this, so a texture is subtracted once. The min
        // keeps the unsigned total from wrapping below zero.
        g_live -= std::min(g_live, static_cast<uint64_t>(width_) * static_cast<uint64_t>(height_) *
                                       static_cast<uint64_t>(bytesPerPixel_));
    }
}

void GlTexture::upload(const Bitmap& bitmap) {
    makeNow();
    if (!id_ || bitmap.empty() || coverage()) return;
    beforeChange();
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const int w = bitmap.width() < width_ ? bitmap.width() : width_;
    const int h = bitmap.height() < height_ ? bitmap.height() : height_;
    // Premultiplied a band of rows at a time: no second copy of a whole picture.
    constexpr size_t kBandBytes = 256 * 1024;
    const size_t rowBytes = static_cast<size_t>(w) * 4;
    // A width of 1024 makes rows of 4096 bytes and bands of 64 rows, so 1000 rows go up as 15 full
    // bands and one of 40. A row larger than the band size still gives 1, as a step of 0 would
    // loop forever.
    const int band = static_cast<int>(std::max<size_t>(1, kBandBytes / rowBytes));
    std::vector<uint8_t> pm(rowBytes * static_cast<size_t>(std::min(band, h)));
    for (int y0 = 0; y0 < h; y0 += band) {
        const int rows = std::min(band, h - y0);
        for (int r = 0; r < rows; ++r) {
            // Steps by the bitmap's full width, not w, so a wider bitmap loses its right part and
            // the rows stay aligned.
            const uint8_t* in = bitmap.data() + (static_cast<size_t>(y0 + r) * bitmap.width()) * 4;
            uint8_t* out = pm.data() + static_cast<size_t>(r) * rowBytes;
            premultiply(in, out, static_cast<size_t>(w));
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y0, w, rows, GL_RGBA, GL_UNSIGNED_BYTE, pm.data());
    }
    g_uploaded += static_cast<uint64_t>(w) * static_cast<uint64_t>(h) * 4u;
    if (mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
    filterState_ = -1;
}

void GlTexture::bind(TextureSmoothing smoothing, bool repeat) {
    makeNow();
    glBindTexture(GL_TEXTURE_2D, id_);
    int f = static_cast<int>(smoothing);
    // Filters and wrap mode live in the texture object, so they are set only when they differ from
    // the last bind. Magnifying has no mipmap modes, so mag stays nearest or linear.
    if (f != filterState_) {
        GLint mag = smoothing == TextureSmoothing::None ? GL_NEAREST : GL_LINEAR;
        GLint min = mag;
        if (mipmaps_) {
            min = smoothing == TextureSmoothing::None      ? GL_NEAREST_MIPMAP_NEAREST
                  : smoothing == TextureSmoothing::Bilinear ? GL_LINEAR_MIPMAP_NEAREST
                                                            : GL_LINEAR_MIPMAP_LINEAR;
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
        filterState_ = f;
    }
    int w = repeat ? 1 : 0;
    if (w != wrapState_) {
        GLint mode = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
        wrapState_ = w;
    }
}

} // namespace engine
