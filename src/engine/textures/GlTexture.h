#pragma once
// A texture living on the GPU. Pixels are stored with premultiplied alpha.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/textures/TextureSmoothing.h"

namespace engine {

class Bitmap;

class GlTexture {
public:
    GlTexture(int width, int height, bool mipmaps);
    // A texture made with its pixels: RGBA bytes already premultiplied,
    // `width` pixels a row (the driver copies them once; nothing is cleared first).
    GlTexture(int width, int height, const uint8_t* premultipliedRgba);
    // A texture of one byte a pixel that samples as that byte in every channel
    // (premultiplied white with that coverage): a quarter of the memory of the
    // same picture in four channels, drawn the same. uploadRegion takes one
    // byte a pixel for it.
    struct Coverage {};
    GlTexture(int width, int height, Coverage);
    // A texture whose pixels are made when it is first drawn (bound): until
    // then it takes no GPU memory, and one never drawn never does. `pixels`
    // gives them then, straight RGBA of this size (premultiplied on the way);
    // an empty picture leaves the texture transparent.
    GlTexture(int width, int height, std::function<Bitmap()> pixels);
    // A texture made already by a context that shares the game's (see
    // GpuWorker), RGBA of this size: taken over, counted and disposed as any.
    struct MadeElsewhere {
        unsigned id;
        bool withPixels;   // made with its pixels (counted as sent)
    };
    GlTexture(int width, int height, MadeElsewhere made);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    unsigned id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool mipmaps() const { return mipmaps_; }
    bool disposed() const { return id_ == 0 && !pixels_; }
    // True when the GPU could not give the texture its storage (out of memory,
    // or over the budget): it has none and draws nothing.
    bool allocationFailed() const { return allocationFailed_; }
    // False while a texture made when first drawn has not been drawn.
    bool made() const { return id_ != 0; }
    bool coverage() const { return bytesPerPixel_ == 1; }
    // A texture made when first drawn and not drawn yet: what makes its pixels
    // (straight RGBA; safe to call on any thread), and makes it now on the GL
    // thread with the pixels so made, premultiplied already (as
    // premultiply() does), as its first drawing would have. A picture of another
    // size (a broken one) leaves it transparent; a texture made already stays.
    bool waitsForPixels() const { return id_ == 0 && static_cast<bool>(pixels_); }
    std::function<Bitmap()> pixelMaker() const { return pixels_; }
    void makeWithPremultiplied(const Bitmap& premultiplied);

    void upload(const Bitmap& bitmap);   // premultiplies on the way
    // The premultiplication upload() makes: `pixels` straight RGBA pixels from
    // `in` to `out` (which may be the same).
    static void premultiply(const uint8_t* in, uint8_t* out, size_t pixels);
    // Replaces a rectangle with RGBA bytes that are already premultiplied (a
    // coverage texture: one byte a pixel), `w` pixels a row (no copy is made).
    void uploadRegion(int x, int y, int w, int h, const uint8_t* rgba);
    // Makes every pixel transparent on the GPU (no pixels are sent); false
    // when the texture cannot be drawn to, and nothing changed.
    bool clearTransparent();
    // Bytes sent to the GPU by every texture so far (uploads and regions).
    static uint64_t uploadedBytes();
    // Bytes of every texture alive now (level 0), and the most alive at any time so far.
    static uint64_t liveBytes();
    static uint64_t peakLiveBytes();
    // The GPU memory textures may take, in bytes (0: as much as the driver
    // gives): a texture that would pass it fails as one the driver has no
    // memory for does. Lets a test play a device that runs out.
    static void setBudget(uint64_t bytes);
    static uint64_t budget();
    // Allocations of textures and of drawing targets that failed so far (a
    // texture without memory, a framebuffer the driver cannot complete).
    static uint64_t allocationFailures();
    static void noteAllocationFailure(const char* what);
    // Binds to the current unit with the wanted sampling and wrap.
    void bind(TextureSmoothing smoothing, bool repeat);
    void dispose();
    // What holds drawings of a texture that are still to be drawn (a painter's
    // batches): told before the texture's pixels change or it is disposed, so
    // that those drawings are drawn as it stood.
    class PendingDrawings {
    public:
        virtual void drawPending(const GlTexture& texture) = 0;

    protected:
        ~PendingDrawings() = default;
    };
    // The drawings of this texture waiting to be drawn, and where; set by what
    // holds them (nullptr once drawn: the painter clears what it set).
    void setPendingIn(PendingDrawings* pending) { pendingIn_ = pending; }
    PendingDrawings* pendingIn() const { return pendingIn_; }

private:
    // Makes the GL texture at this size, with its pixels when given (else cleared).
    void create(const uint8_t* pixels);
    void beforeChange() const;
    unsigned id_ = 0;
    int width_, height_;
    bool mipmaps_;
    int bytesPerPixel_ = 4;
    std::function<Bitmap()> pixels_;   // a texture not drawn yet: its pixels
    // Makes a texture not drawn yet (see the constructor).
    void makeNow();
    int filterState_ = -1;
    int wrapState_ = -1;
    bool allocationFailed_ = false;
    PendingDrawings* pendingIn_ = nullptr;
};

} // namespace engine
