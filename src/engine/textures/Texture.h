#pragma once
// A texture as display objects use it: a region of a GPU texture (the whole of it,
// or a sub-texture of an atlas), with an optional frame that restores trimmed
// margins, and an optional quarter turn as atlas packers store some regions.
// Sub-textures share their parent's GPU texture: disposing one never frees it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/geom/Rectangle.h"

namespace engine {

class Bitmap;
class GlTexture;

class Texture {
public:
    // A new GPU texture from a bitmap; nullptr (logged) when the bitmap is empty.
    static std::shared_ptr<Texture> fromBitmap(const Bitmap& bitmap, bool mipmaps = false, double scale = 1.0);
    // A PNG file; nullptr and a logged error when missing or broken.
    static std::shared_ptr<Texture> fromPngFile(const std::string& path, bool mipmaps = false, double scale = 1.0);
    static std::shared_ptr<Texture> fromColor(int width, int height, uint32_t argb);
    // A texture made straight from RGBA bytes already premultiplied (see
    // GlTexture::premultiply), `width` pixels a row: no copy, no clearing first.
    static std::shared_ptr<Texture> fromPremultiplied(int width, int height, const uint8_t* rgba, double scale = 1.0);
    // The whole of a GPU texture made already (see GpuWorker); nullptr without one.
    static std::shared_ptr<Texture> onGlTexture(std::shared_ptr<GlTexture> base, double scale = 1.0);
    // An empty GPU texture of that size (render targets).
    static std::shared_ptr<Texture> empty(int width, int height, double scale = 1.0);
    // An empty coverage texture (GlTexture::Coverage: one byte a pixel, drawn as premultiplied white).
    static std::shared_ptr<Texture> emptyCoverage(int width, int height);
    // A texture whose pixels (straight RGBA of this size) are made when it is first drawn.
    static std::shared_ptr<Texture> whenDrawn(int width, int height, std::function<Bitmap()> pixels);
    // A region (in the parent's points, as stored: a rotated region is stored turned
    // a quarter, so it shows region.height wide) of a parent texture.
    static std::shared_ptr<Texture> fromTexture(const std::shared_ptr<Texture>& parent, const Rectangle& region,
                                                std::optional<Rectangle> frame = std::nullopt, bool rotated = false);

    // Size in points, the frame's when there is one.
    double width() const;
    double height() const;
    // Size of the pixels actually stored, in points.
    double nativeWidth() const { return rotated_ ? region_.height : region_.width; }
    double nativeHeight() const { return rotated_ ? region_.width : region_.height; }
    double scale() const { return scale_; }
    const std::optional<Rectangle>& frame() const { return frame_; }
    bool rotated() const { return rotated_; }
    bool isSubTexture() const { return sub_; }
    const std::shared_ptr<GlTexture>& base() const { return base_; }

    // Texture coordinates on the GPU texture of a point given in 0..1 of this region.
    void localToUV(double u, double v, float& outU, float& outV) const;

    // Frees the GPU texture when this is not a sub-texture.
    void dispose();

private:
    Texture() = default;
    std::shared_ptr<GlTexture> base_;
    Rectangle region_;            // in base pixels, as stored (rotated when rotated_)
    std::optional<Rectangle> frame_;
    bool rotated_ = false;
    bool sub_ = false;
    double scale_ = 1.0;
};

} // namespace engine
