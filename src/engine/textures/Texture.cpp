/*
 * Wraps GPU textures as regions that display objects can use. The factories create or take over a
 * GlTexture and cover the whole of it; fromTexture() instead shares its parent's and narrows the
 * region. Regions and frames are kept in base pixels, while callers give and get points, which are
 * pixels divided by scale_. localToUV() turns a place within the region into coordinates on the
 * shared GlTexture.
 */
#include "engine/textures/Texture.h"

#include "engine/Log.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/GlTexture.h"

namespace engine {

std::shared_ptr<Texture> Texture::fromBitmap(const Bitmap& bitmap, bool mipmaps, double scale) {
    if (bitmap.empty()) {
        Log::error("cannot make a texture from an empty image");
        return nullptr;
    }
    std::shared_ptr<Texture> t(new Texture());
    t->base_ = std::make_shared<GlTexture>(bitmap.width(), bitmap.height(), mipmaps);
    t->base_->upload(bitmap);
    t->region_ = Rectangle(0, 0, bitmap.width(), bitmap.height());
    // width() and height() divide by the scale, so zero, negative and NaN values become 1.
    t->scale_ = scale > 0 ? scale : 1.0;
    return t;
}

// `rgba` must hold width * height * 4 bytes. Unlike fromBitmap(), nothing is premultiplied on this
// path.
std::shared_ptr<Texture> Texture::fromPremultiplied(int width, int height, const uint8_t* rgba, double scale) {
    if (width < 1 || height < 1 || !rgba) {
        Log::error("cannot make a texture from an empty picture");
        return nullptr;
    }
    std::shared_ptr<Texture> t(new Texture());
    t->base_ = std::make_shared<GlTexture>(width, height, rgba);
    t->region_ = Rectangle(0, 0, width, height);
    t->scale_ = scale > 0 ? scale : 1.0;
    return t;
}

std::shared_ptr<Texture> Texture::fromPngFile(const std::string& path, bool mipmaps, double scale) {
    Bitmap b = Bitmap::loadPng(path);
    if (b.empty()) return nullptr;
    return fromBitmap(b, mipmaps, scale);
}

std::shared_ptr<Texture> Texture::fromColor(int width, int height, uint32_t argb) {
    // Sizes below 1 are raised to 1, so 0 x 5 gives a 1 x 5 texture.
    Bitmap b(width < 1 ? 1 : width, height < 1 ? 1 : height);
    b.fill(argb);
    return fromBitmap(b);
}

std::shared_ptr<Texture> Texture::empty(int width, int height, double scale) {
    std::shared_ptr<Texture> t(new Texture());
    t->base_ = std::make_shared<GlTexture>(width, height, false);
    t->region_ = Rectangle(0, 0, t->base_->width(), t->base_->height());
    t->scale_ = scale > 0 ? scale : 1.0;
    return t;
}

// The result does not count as a sub-texture, so its dispose() also disposes the GlTexture for
// everyone else holding it.
std::shared_ptr<Texture> Texture::onGlTexture(std::shared_ptr<GlTexture> base, double scale) {
    if (!base) return nullptr;
    std::shared_ptr<Texture> t(new Texture());
    t->base_ = std::move(base);
    t->region_ = Rectangle(0, 0, t->base_->width(), t->base_->height());
    t->scale_ = scale > 0 ? scale : 1.0;
    return t;
}

std::shared_ptr<Texture> Texture::emptyCoverage(int width, int height) {
    std::shared_ptr<Texture> t(new Texture());
    t->base_ = std::make_shared<GlTexture>(width, height, GlTexture::Coverage{});
    t->region_ = Rectangle(0, 0, t->base_->width(), t->base_->height());
    return t;
}

std::shared_ptr<Texture> Texture::whenDrawn(int width, int height, std::function<Bitmap()> pixels) {
    if (width < 1 || height < 1 || !pixels) {
        Log::error("cannot make a texture from an empty picture");
        return nullptr;
    }
    std::shared_ptr<Texture> t(new Texture());
    t->base_ = std::make_shared<GlTexture>(width, height, std::move(pixels));
    // The region is fixed now, before any pixels exist, which is why the size has to be known up
    // front.
    t->region_ = Rectangle(0, 0, width, height);
    return t;
}

std::shared_ptr<Texture> Texture::fromTexture(const std::shared_ptr<Texture>& parent, const Rectangle& region,
                                              std::optional<Rectangle> frame, bool rotated) {
    if (!parent) return nullptr;
    std::shared_ptr<Texture> t(new Texture());
    t->base_ = parent->base_;
    t->sub_ = true;
    t->scale_ = parent->scale_;
    double s = parent->scale_;
    // The region is the rectangle as stored in the parent (turned when rotated),
    // in the parent's points. Regions of a turned parent are taken in its stored space.
    t->rotated_ = rotated;
    // With scale 2 and a parent region starting at (100, 0), a region of 30 x 40 at (10, 20) is
    // stored as 60 x 80 at (120, 40). Nothing clips it to the parent.
    t->region_ = Rectangle(parent->region_.x + region.x * s, parent->region_.y + region.y * s, region.width * s,
                           region.height * s);
    if (frame) {
        Rectangle f = *frame;
        f.x *= s; f.y *= s; f.width *= s; f.height *= s;
        t->frame_ = f;
    }
    return t;
}

// A frame 100 pixels wide at scale 2 gives 50 points.
double Texture::width() const {
    return (frame_ ? frame_->width : nativeWidth()) / scale_;
}

double Texture::height() const {
    return (frame_ ? frame_->height : nativeHeight()) / scale_;
}

void Texture::localToUV(double u, double v, float& outU, float& outV) const {
    if (!base_) { outU = outV = 0; return; }
    double bw = base_->width(), bh = base_->height();
    double x, y;
    if (rotated_) {
        // In a turned region u runs down the stored picture and v runs from right to left. For a
        // region 20 x 40 at (0, 0), the corner u 0, v 0 is at (20, 0) and u 1, v 0 is at (20, 40).
        x = region_.x + (1.0 - v) * region_.width;
        y = region_.y + u * region_.height;
    } else {
        x = region_.x + u * region_.width;
        y = region_.y + v * region_.height;
    }
    outU = static_cast<float>(x / bw);
    outV = static_cast<float>(y / bh);
}

void Texture::dispose() {
    // Sub-textures made from this one share the same GlTexture and lose it too; disposing a
    // sub-texture only drops its own reference.
    if (!sub_ && base_) base_->dispose();
    base_.reset();
}

} // namespace engine
