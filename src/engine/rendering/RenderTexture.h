#pragma once
// A texture that display objects (any drawable) are drawn into. Persistent by
// default: each draw adds to what is there until it is cleared.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/geom/Matrix.h"
#include "engine/rendering/StencilBuffer.h"

namespace engine {

class Drawable;
class Texture;

class RenderTexture {
public:
    RenderTexture(int width, int height, bool persistent = true, double scale = 1.0);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool persistent() const { return persistent_; }
    // False when the GPU could not give it its storage or complete its
    // framebuffer (counted with the textures' failed allocations): it takes no drawing.
    bool ok() const { return fbo_ != 0; }

    // Draws the object with its own transform, or the given matrix when there is one.
    void draw(Drawable& object, const Matrix* matrix = nullptr, double alpha = 1.0);
    // Several draws in one pass (cheaper than separate draws).
    void drawBundled(const std::function<void()>& drawing);
    void clear(uint32_t rgb = 0, double alpha = 0);
    void dispose();

private:
    void begin();
    void end();
    std::shared_ptr<Texture> texture_;
    unsigned fbo_ = 0;
    StencilBuffer stencil_;
    int width_, height_;
    double scale_;
    bool persistent_;
    bool drawing_ = false;
};

} // namespace engine
