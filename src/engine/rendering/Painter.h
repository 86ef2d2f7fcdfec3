#pragma once
// Draws what the display tree hands it: triangles with a texture, under a state
// of transform, alpha and blend mode. Geometry is transformed on the CPU and
// collected into one vertex batch per run of equal state (texture, sampling,
// blend mode), so a scene of thousands of sprites from one atlas takes a
// handful of draw calls. A few batches are collected at once: a drawing joins
// an earlier batch of its state when it shares no pixel with anything drawn
// since (sprites of two atlases taken in turn, a star's picture and its ring
// on the galaxy map, take two draw calls rather than one each). It knows what it draws only as plain data and as
// drawables (masks), so it needs nothing of the display tree.
#include <functional>
#include <memory>
#include <vector>

#include "engine/geom/Matrix.h"
#include "engine/rendering/BlendMode.h"
#include "engine/rendering/MeshVertex.h"
#include "engine/textures/GlTexture.h"
#include "engine/textures/TextureSmoothing.h"

namespace engine {

class Drawable;
class GpuWorker;
class Texture;

class Painter : private GlTexture::PendingDrawings {
public:
    // Needs a current GLES 3 context.
    Painter();
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // The painter of the running application (set by whoever made it).
    static Painter* current();
    static void setCurrent(Painter* p);
    // Where large textures for this painter's context are made off the game
    // thread (set by the application that made both); nullptr: none.
    GpuWorker* gpuWorker() const { return gpuWorker_; }
    void setGpuWorker(GpuWorker* worker) { gpuWorker_ = worker; }

    // The back buffer: size in pixels and the stage size in points drawn onto it.
    // framebuffer 0 is the window's own; another names a framebuffer that
    // stands in for it (kept by the caller), drawn the same way up.
    void setBackBuffer(int pixelWidth, int pixelHeight, double stageWidth, double stageHeight,
                       unsigned framebuffer = 0);
    void beginFrame(uint32_t clearColorRgb, double clearAlpha = 1.0);
    void endFrame();   // flushes what is left

    // State of the object being drawn.
    struct State {
        Matrix modelview;
        double alpha = 1.0;
        BlendMode blendMode = BlendMode::Normal;
    };
    State& state() { return state_; }
    void pushState();
    void popState();
    // How many states are pushed now.
    size_t stateDepth() const { return stack_.size(); }

    // Adds triangles to the batch: the vertices in the space of the state's
    // modelview, drawn with the texture (none: plain colour); repeat tiles a
    // whole texture instead of clamping it.
    // Triangles whose every vertex is transparent once drawn (the state's
    // alpha times the vertex's rounds to 0) change no pixel and are left out,
    // but for a mask's shape and the blend mode None.
    void batchMesh(const std::vector<MeshVertex>& vertices, const std::vector<uint32_t>& indices,
                   const Texture* texture, TextureSmoothing smoothing, bool repeat);
    // Whether a vertex of this alpha (the state's alpha times its own) is drawn
    // wholly transparent: a drawing whose alphas all are so changes no pixel.
    static bool invisible(double alpha);
    void flush();

    // A drawing into a texture of its own (a filter's pass) that ends when the
    // state it began in is popped, and then shows what was drawn.
    class Pass {
    public:
        virtual ~Pass() = default;
        // outerAlpha and outerBlend are the state's as it would be drawn without the pass.
        virtual void endPass(Painter& painter, double outerAlpha, BlendMode outerBlend) = 0;
    };
    // Ends the pass at the popState that takes the state back below the
    // current depth; outer is the state it began in.
    void endPassAtPop(std::shared_ptr<Pass> pass, const State& outer);

    // A batch collected by a renderer with a program of its own (lit sprites).
    // The painter flushes it before it draws anything itself and at every flush.
    class ForeignBatch {
    public:
        virtual ~ForeignBatch() = default;
        virtual void flushBatch(Painter& painter) = 0;
    };
    // Makes the batch the pending one, flushing whatever was pending before.
    void useForeignBatch(ForeignBatch* batch);
    ForeignBatch* foreignBatch() const { return foreign_; }
    // GPU objects of such renderers (keyed by the renderer's choice), released
    // with the painter and its context.
    std::shared_ptr<void>& attachment(const void* key);

    // The current target's projection: (scale x, scale y, offset x, offset y)
    // from points to clip space, for programs of their own.
    void projection(float out[4]) const;
    // Sets the GL blend function of a blend mode (for programs of their own).
    void setBlendFunction(BlendMode m) { applyBlend(m == BlendMode::Auto ? BlendMode::Normal : m); }
    // Draws filters: an object with a filter renders into the filter's pass
    // texture until the matching popState, which draws the pass through the
    // filter's program.
    bool filtersEnabled() const { return filtersEnabled_; }
    void setFiltersEnabled(bool on) { filtersEnabled_ = on; }

    // Stencil masks around an object's drawing: the mask is drawn through
    // maskTransform (from the mask's space into the object's); an inverted
    // mask shows the object outside it.
    void drawMask(Drawable& mask, const Matrix& maskTransform, bool inverted);
    void eraseMask(Drawable& mask, const Matrix& maskTransform, bool inverted);

    // Render targets: drawing goes into the texture until popped. A target
    // without a stencil gives the call that attaches one when the first mask
    // is drawn into it (false: masks are left out there).
    void pushRenderTarget(unsigned framebuffer, int width, int height, double scale,
                          std::function<bool()> attachStencil = {});
    void popRenderTarget();
    // Binds the current target again after someone else bound another framebuffer.
    void rebindTarget() { applyTarget(); }

    int drawCount() const { return drawCount_; }       // draw calls of the frame so far
    int lastFrameDrawCount() const { return lastDrawCount_; }
    long lastFrameTriangleCount() const { return lastTriangleCount_; }   // triangles batched in the last frame

    // Reads the back buffer (or current render target) as ARGB rows, top row first.
    std::vector<uint32_t> readPixels(int x, int y, int width, int height);
    int pixelWidth() const { return target_.pixelWidth; }
    int pixelHeight() const { return target_.pixelHeight; }
    // The current target's size in points.
    double targetWidth() const { return target_.width; }
    double targetHeight() const { return target_.height; }
    // How many pixels of the current target one point covers across.
    double targetPixelsPerPoint() const { return target_.pixelWidth / target_.width; }

private:
    struct Target {
        unsigned framebuffer = 0;
        int pixelWidth = 1, pixelHeight = 1;
        double width = 1, height = 1;   // points
        bool flipY = true;
        std::function<bool()> attachStencil;   // set while the target has no stencil
        bool noStencil = false;                // attaching failed: masks are left out
    };
    bool stencilReady();
    void applyTarget();
    void applyBlend(BlendMode m);
    void drawMaskGeometry(Drawable& mask, const Matrix& maskTransform);
    bool drawsNothing(const std::vector<MeshVertex>& vertices) const;
    // Draws the batches collected when one of them holds the texture: a
    // texture in a batch is told that its drawings wait here (setPendingIn).
    void drawPending(const GlTexture& texture) override;

    struct FilterPass {
        std::shared_ptr<Pass> filter;
        size_t depth = 0;   // the state stack's size when the pass began
        State outer;        // the object's state as it would be drawn unfiltered
    };

    struct Impl;
    std::unique_ptr<Impl> impl_;
    GpuWorker* gpuWorker_ = nullptr;
    State state_;
    std::vector<State> stack_;
    Target target_;
    Target screen_;
    std::vector<Target> targetStack_;
    int stencilRef_ = 0;
    int maskDepth_ = 0;   // > 0 while a mask's shape is drawn
    bool flushing_ = false;
    std::vector<int> stencilStack_;
    int drawCount_ = 0;
    int lastDrawCount_ = 0;
    long triangleCount_ = 0;
    long lastTriangleCount_ = 0;
    ForeignBatch* foreign_ = nullptr;
    std::vector<FilterPass> filterPasses_;
    bool filtersEnabled_ = true;
};

} // namespace engine
