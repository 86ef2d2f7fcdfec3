/*
 * Gathers triangle meshes into batches of one GL state, draws them through a single sprite
 * program, and keeps the render target and stencil masks they are drawn under. Vertices are
 * transformed on the CPU as they arrive, so a batch can hold drawings made under different
 * matrices, tints and alphas. Nothing reaches GL until a flush, and a flush uses the target and
 * stencil settings of that moment; code that changes these must therefore flush first. A foreign
 * batch and the painter's own batches are not collected side by side: switching to either draws
 * what the other holds, which keeps the drawing order.
 */
#include "engine/rendering/Painter.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "engine/Log.h"
#include "engine/TimedSection.h"
#include "engine/rendering/Drawable.h"
#include "engine/rendering/GlProgram.h"
#include "engine/textures/GlTexture.h"
#include "engine/textures/Texture.h"

namespace engine {

namespace {
// Not owned: the first Painter made puts itself here, and the one standing here takes itself out
// when destroyed.
Painter* g_current = nullptr;

// Positions come in target points and uProjection takes them to clip space. The colour comes
// straight and is multiplied by its alpha here, so the vertex bytes must not be premultiplied
// beforehand.
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform vec4 uProjection;   // scale x, scale y, offset x, offset y
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    gl_Position = vec4(aPos * uProjection.xy + uProjection.zw, 0.0, 1.0);
}
)";

// A premultiplied texel times a premultiplied tint is premultiplied again, which is the source
// form the factors in applyBlend expect.
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUV) * vColor;
}
)";


// The layout is fixed by the attribute pointers in the constructor: position at byte 0, texture
// coordinates at 8, colour at 16, 20 bytes in all. A field moved or added here needs those offsets
// changed too.
struct BatchVertex {
    float x, y, u, v;
    uint8_t r, g, b, a;
};

uint8_t toByte(double v) {
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    return static_cast<uint8_t>(std::lround(v * 255.0));
}

// Where a drawing lies on the target, in points.
struct DrawExtent {
    float x0, y0, x1, y1;
};

// A run of drawings of one state (texture, sampling, blend mode), drawn in one call.
struct DrawBatch {
    // The key that batches are compared by; textureKeep owns the same texture, so the pointer
    // holds until the batch is drawn, even when the caller lets the texture go.
    GlTexture* texture = nullptr;
    std::shared_ptr<GlTexture> textureKeep;
    TextureSmoothing smoothing = TextureSmoothing::Bilinear;
    bool repeat = false;
    BlendMode blend = BlendMode::Normal;
    std::vector<BatchVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawExtent> extents;   // each drawing's
};

// Batches collected at once, and the drawings of later batches a drawing is
// checked against before it joins an earlier one.
constexpr size_t kOpenBatches = 8;
// Bounds the cost of one search: past this many comparisons the drawing opens a new batch, which
// is correct too and costs one more draw call.
constexpr size_t kMostChecks = 1024;
// Tested before a drawing is added, so a batch may pass it by the size of its last drawing. The
// indices are 32-bit and still reach every vertex.
constexpr size_t kMostBatchVertices = 60000;

// The batch of `open` a drawing of this state lying at e joins: the latest
// batch of the same state, at its end. One that is not the last batch is drawn
// before the batches after it, so the drawing may join it only where it lies
// clear of all their drawings (by `pixel`, for the rasteriser's rounding):
// drawings that share no pixel give the same pixels in either order.
DrawBatch* joinableBatch(std::vector<DrawBatch>& batches, size_t open, const GlTexture* texture, TextureSmoothing smoothing,
                     bool repeat, BlendMode blend, const DrawExtent& e, float pixel) {
    // After this loop i is one past the batch found, so it is also the first later batch to check.
    // With batch 0 of texture A and batch 1 of B, a drawing of A stops at i = 1 and is checked
    // against batch 1; a drawing of B stops at i = 2 = open and needs no check.
    size_t i = open;
    while (i > 0) {
        const DrawBatch& b = batches[i - 1];
        if (b.texture == texture && b.smoothing == smoothing && b.repeat == repeat && b.blend == blend) break;
        --i;
    }
    if (i == 0) return nullptr;
    DrawBatch& found = batches[i - 1];
    if (found.vertices.size() > kMostBatchVertices) return nullptr;
    size_t checks = 0;
    for (size_t later = i; later < open; ++later) {
        for (const DrawExtent& o : batches[later].extents) {
            if (++checks > kMostChecks) return nullptr;
            // Written so that a NaN corner counts as overlapping.
            const bool apart = e.x1 + pixel < o.x0 || o.x1 + pixel < e.x0 || e.y1 + pixel < o.y0 || o.y1 + pixel < e.y0;
            if (!apart) return nullptr;
        }
    }
    return &found;
}
} // namespace

struct Painter::Impl {
    GLuint program = 0, vao = 0, vbo = 0, ibo = 0;
    GLint projLoc = -1, texLoc = -1;
    std::shared_ptr<GlTexture> white;
    // The batches being collected, drawn in this order; kept with their
    // storage from frame to frame.
    std::vector<DrawBatch> batches;
    // How many entries at the front of batches are in use. Those behind are empty but keep their
    // vector storage.
    size_t open = 0;
    std::vector<BatchVertex> drawing;   // the drawing being added
    std::map<const void*, std::shared_ptr<void>> attachments;
};

Painter* Painter::current() { return g_current; }
void Painter::setCurrent(Painter* p) { g_current = p; }

Painter::Painter() : impl_(std::make_unique<Impl>()) {
    Impl& d = *impl_;
    d.program = GlProgram::build(kVertex, kFragment, "sprite");
    d.projLoc = glGetUniformLocation(d.program, "uProjection");
    d.texLoc = glGetUniformLocation(d.program, "uTexture");

    glGenVertexArrays(1, &d.vao);
    glBindVertexArray(d.vao);
    glGenBuffers(1, &d.vbo);
    glGenBuffers(1, &d.ibo);
    glBindBuffer(GL_ARRAY_BUFFER, d.vbo);
    // The vertex array object records this binding, so it must be bound before; the attribute
    // pointers likewise record the vertex buffer bound when they are set.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, d.ibo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), reinterpret_cast<void*>(8));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(BatchVertex), reinterpret_cast<void*>(16));

    // Untextured meshes sample one white pixel, so everything shares one program.
    d.white = std::make_shared<GlTexture>(1, 1, false);
    glBindTexture(GL_TEXTURE_2D, d.white->id());
    const uint8_t px[4] = {255, 255, 255, 255};
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    // Sized once and never grown, so a DrawBatch pointer stays valid while a mesh is added.
    d.batches.resize(kOpenBatches);
    d.batches[0].vertices.reserve(4096);
    d.batches[0].indices.reserve(6144);
    if (!g_current) g_current = this;
}

Painter::~Painter() {
    Impl& d = *impl_;
    // Drawings still waiting are dropped, not drawn. Their textures may live on elsewhere, so they
    // must not keep a pointer to this painter.
    for (size_t i = 0; i < d.open; ++i)
        if (d.batches[i].texture && d.batches[i].texture->pendingIn() == this) d.batches[i].texture->setPendingIn(nullptr);
    d.attachments.clear();
    d.white.reset();
    glDeleteBuffers(1, &d.vbo);
    glDeleteBuffers(1, &d.ibo);
    glDeleteVertexArrays(1, &d.vao);
    glDeleteProgram(d.program);
    if (g_current == this) g_current = nullptr;
}

void Painter::setBackBuffer(int pw, int ph, double sw, double sh, unsigned framebuffer) {
    screen_.framebuffer = framebuffer;
    screen_.pixelWidth = std::max(1, pw);
    screen_.pixelHeight = std::max(1, ph);
    screen_.width = sw > 0 ? sw : pw;
    screen_.height = sh > 0 ? sh : ph;
    screen_.flipY = true;
    // While a render target is pushed the new screen must not replace it; beginFrame then takes up
    // screen_.
    if (targetStack_.empty()) target_ = screen_;
}

void Painter::applyTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer);
    glViewport(0, 0, target_.pixelWidth, target_.pixelHeight);
}

void Painter::beginFrame(uint32_t rgb, double a) {
    lastDrawCount_ = drawCount_;
    drawCount_ = 0;
    lastTriangleCount_ = triangleCount_;
    triangleCount_ = 0;
    targetStack_.clear();
    target_ = screen_;
    stack_.clear();
    state_ = State();
    stencilRef_ = 0;
    maskDepth_ = 0;
    stencilStack_.clear();
    filterPasses_.clear();
    foreign_ = nullptr;
    applyTarget();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    // glClear obeys the colour mask, so a mask left closed would keep the old picture.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, float(a));
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Painter::endFrame() {
    // Flushed before the counts are copied, as the last batches add their draw calls only here.
    flush();
    lastDrawCount_ = drawCount_;
    lastTriangleCount_ = triangleCount_;
}

void Painter::pushState() { stack_.push_back(state_); }

// A pass ends at the pop that matches the depth it was registered at: registered with 2 states
// saved, it ignores pops made with 3 saved and ends at the one made with 2. It leaves the list
// before endPass runs, so pushes and pops made in there cannot end it twice.
void Painter::popState() {
    if (!filterPasses_.empty() && filterPasses_.back().depth == stack_.size()) {
        FilterPass pass = std::move(filterPasses_.back());
        filterPasses_.pop_back();
        pass.filter->endPass(*this, pass.outer.alpha, pass.outer.blendMode);
    }
    if (stack_.empty()) return;
    state_ = stack_.back();
    stack_.pop_back();
}

void Painter::endPassAtPop(std::shared_ptr<Pass> pass, const State& outer) {
    FilterPass p;
    p.filter = std::move(pass);
    p.depth = stack_.size();
    p.outer = outer;
    filterPasses_.push_back(std::move(p));
}

void Painter::useForeignBatch(ForeignBatch* batch) {
    if (batch == foreign_) return;
    // Draws the previous foreign batch and the painter's own before the new one starts collecting.
    flush();
    foreign_ = batch;
}

// The first use of a key makes an empty entry for the caller to fill. The reference stays valid as
// other keys are added, since map entries don't move.
std::shared_ptr<void>& Painter::attachment(const void* key) { return impl_->attachments[key]; }

// Scale and offset from points to clip space. For a flipped 800 x 600 target they are 0.0025,
// -0.00333, -1, 1: point (0, 0) goes to (-1, 1), the top left, and (800, 600) to (1, -1). flush
// computes the same values for the shader, so both must change together.
void Painter::projection(float out[4]) const {
    float sx = static_cast<float>(2.0 / target_.width), sy = static_cast<float>(2.0 / target_.height);
    if (target_.flipY) { out[0] = sx; out[1] = -sy; out[2] = -1.f; out[3] = 1.f; }
    else { out[0] = sx; out[1] = sy; out[2] = -1.f; out[3] = -1.f; }
}

// The factors are for a premultiplied source. In Normal, half transparent red (0.5, 0, 0, 0.5)
// over opaque blue gives (0.5, 0, 0.5, 1).
void Painter::applyBlend(BlendMode m) {
    glEnable(GL_BLEND);
    switch (m) {
    case BlendMode::None: glBlendFunc(GL_ONE, GL_ZERO); break;
    case BlendMode::Add: glBlendFunc(GL_ONE, GL_ONE); break;
    case BlendMode::Multiply: glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA); break;
    case BlendMode::Screen: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR); break;
    case BlendMode::Erase: glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA); break;
    case BlendMode::Auto:
    case BlendMode::Normal:
    default: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    }
}

void Painter::batchMesh(const std::vector<MeshVertex>& vertices, const std::vector<uint32_t>& indices,
                        const Texture* tex, TextureSmoothing smoothing, bool textureRepeat) {
    Impl& d = *impl_;
    if (indices.empty()) return;
    // Triangles that leave every pixel as it was take no draw call (nor end the
    // batch being collected): a software rasteriser keeps a copy of the whole
    // draw state for each draw until its frame is drawn.
    if (drawsNothing(vertices)) return;
    if (foreign_) flush();
    std::shared_ptr<GlTexture> gl = tex ? tex->base() : nullptr;
    if (tex && (!gl || gl->disposed())) return;   // a disposed texture draws nothing
    triangleCount_ += static_cast<long>(indices.size() / 3);
    // The base texture is the key, not the Texture, so Textures of one base can share a batch;
    // untextured meshes share the white one.
    GlTexture* key = gl ? gl.get() : d.white.get();
    // Auto draws as Normal, and resolving it here lets both join one batch.
    BlendMode blend = state_.blendMode == BlendMode::Auto ? BlendMode::Normal : state_.blendMode;
    // GL wraps over the whole texture, so a sub-texture cannot repeat its own part and is drawn
    // unrepeated.
    bool repeat = textureRepeat && tex && !tex->isSubTexture();
    const Matrix& m = state_.modelview;
    d.drawing.clear();
    // Starts inside out, so the first vertex sets all four sides.
    DrawExtent e{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
             -std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    for (const MeshVertex& v : vertices) {
        BatchVertex b;
        b.x = static_cast<float>(m.a * v.x + m.c * v.y + m.tx);
        b.y = static_cast<float>(m.b * v.x + m.d * v.y + m.ty);
        if (tex && !repeat) tex->localToUV(v.u, v.v, b.u, b.v);
        else { b.u = v.u; b.v = v.v; }
        b.r = (v.color >> 16) & 0xFF;
        b.g = (v.color >> 8) & 0xFF;
        b.b = v.color & 0xFF;
        b.a = toByte(v.alpha * state_.alpha);
        d.drawing.push_back(b);
        e.x0 = std::min(e.x0, b.x);
        e.y0 = std::min(e.y0, b.y);
        e.x1 = std::max(e.x1, b.x);
        e.y1 = std::max(e.y1, b.y);
    }
    // The size of a target pixel in points, the larger of both axes: 800 points over 1600 pixels
    // give 0.5.
    const float pixel = static_cast<float>(
        std::max(target_.width / target_.pixelWidth, target_.height / target_.pixelHeight));
    DrawBatch* into = joinableBatch(d.batches, d.open, key, smoothing, repeat, blend, e, pixel);
    if (!into) {
        // A flush sets open back to 0, so the drawing then takes the first batch. It must come
        // before the texture is marked as pending, because flush clears that mark.
        if (d.open == kOpenBatches) flush();
        into = &d.batches[d.open++];
        into->texture = key;
        into->textureKeep = gl ? gl : d.white;
        into->smoothing = smoothing;
        into->repeat = repeat;
        into->blend = blend;
    }
    // A texture changed or disposed while drawings of it wait here: they are
    // drawn first, as they would have been had nothing come between.
    key->setPendingIn(this);
    // The mesh's indices count from its own first vertex: behind 4 vertices already in the batch,
    // 0, 1, 2 become 4, 5, 6.
    const uint32_t base = static_cast<uint32_t>(into->vertices.size());
    into->vertices.insert(into->vertices.end(), d.drawing.begin(), d.drawing.end());
    for (uint32_t i : indices) into->indices.push_back(base + i);
    into->extents.push_back(e);
}

void Painter::drawPending(const GlTexture& texture) {
    // A texture made as its batch is drawn is the batch's own business.
    if (flushing_) return;
    Impl& d = *impl_;
    for (size_t i = 0; i < d.open; ++i)
        if (d.batches[i].texture == &texture) {
            // Draws every open batch and not just the texture's, so the order among them holds.
            flush();
            return;
        }
}

// Uses the rounding of the vertex alpha, so a mesh is skipped exactly when its bytes would be 0:
// 0.0019 is invisible, 0.002 is not.
bool Painter::invisible(double alpha) { return toByte(alpha) == 0; }

bool Painter::drawsNothing(const std::vector<MeshVertex>& vertices) const {
    // A mask's shape marks the stencil whatever its alpha; a blend that
    // replaces the target writes even transparent pixels.
    if (maskDepth_ > 0 || state_.blendMode == BlendMode::None) return false;
    for (const MeshVertex& v : vertices)
        if (!invisible(v.alpha * state_.alpha)) return false;
    return true;
}

void Painter::flush() {
    ORVANDEL_TIMED_SECTION("draw calls");
    Impl& d = *impl_;
    if (foreign_) {
        ForeignBatch* f = foreign_;
        // Cleared before the call, so a flush reached from within flushBatch does not enter the
        // same batch again.
        foreign_ = nullptr;
        f->flushBatch(*this);
    }
    if (d.open == 0) return;
    flushing_ = true;
    glUseProgram(d.program);
    float sx = static_cast<float>(2.0 / target_.width), sy = static_cast<float>(2.0 / target_.height);
    if (target_.flipY) glUniform4f(d.projLoc, sx, -sy, -1.f, 1.f);
    else glUniform4f(d.projLoc, sx, sy, -1.f, -1.f);
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(d.texLoc, 0);
    glBindVertexArray(d.vao);
    for (size_t i = 0; i < d.open; ++i) {
        DrawBatch& b = d.batches[i];
        b.textureKeep->bind(b.smoothing, b.repeat);
        applyBlend(b.blend);
        glBindBuffer(GL_ARRAY_BUFFER, d.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.vertices.size() * sizeof(BatchVertex)),
                     b.vertices.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, d.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.indices.size() * sizeof(uint32_t)),
                     b.indices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indices.size()), GL_UNSIGNED_INT, nullptr);
        ++drawCount_;
        // clear() keeps the capacity, so later frames fill the same storage without allocating.
        b.vertices.clear();
        b.indices.clear();
        b.extents.clear();
        // Must come before textureKeep is reset, which may destroy the texture.
        if (b.texture->pendingIn() == this) b.texture->setPendingIn(nullptr);
        b.textureKeep.reset();
        b.texture = nullptr;
    }
    d.open = 0;
    flushing_ = false;
}

void Painter::drawMaskGeometry(Drawable& mask, const Matrix& maskTransform) {
    pushState();
    state_.modelview.prepend(maskTransform);
    // The mask's own alpha and blend mode must not decide what it covers; maskDepth_ also keeps
    // drawsNothing from skipping its transparent shapes.
    state_.alpha = 1;
    state_.blendMode = BlendMode::Normal;
    ++maskDepth_;
    mask.render(*this);
    // The shape must be drawn while the caller's stencil operation and closed colour mask are
    // still set.
    flush();
    --maskDepth_;
    popState();
}

// A render target gets its stencil only when a first mask needs it. The callback is dropped after
// one call and a failure is remembered in noStencil, so it is not tried again for that target. The
// target is applied anew in case the callback bound another framebuffer.
bool Painter::stencilReady() {
    if (target_.noStencil) return false;
    if (!target_.attachStencil) return true;
    const bool ok = target_.attachStencil();
    target_.attachStencil = nullptr;
    target_.noStencil = !ok;
    applyTarget();
    return ok;
}

// Marks the mask's shape in the stencil, then limits later drawings by it. From stencilRef_ 0 the
// shape's pixels go from 0 to 1: a plain mask raises stencilRef_ to 1 and passes those pixels, an
// inverted one leaves it at 0 and passes the rest. Overlapping triangles count once, as a raised
// pixel no longer equals the reference. A plain mask within a plain one raises only pixels at 1,
// which leaves the intersection.
void Painter::drawMask(Drawable& mask, const Matrix& maskTransform, bool inverted) {
    flush();
    if (!stencilReady()) return;
    glEnable(GL_STENCIL_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_EQUAL, stencilRef_, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    drawMaskGeometry(mask, maskTransform);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (inverted) {
        glStencilFunc(GL_EQUAL, stencilRef_, 0xFF);
    } else {
        ++stencilRef_;
        glStencilFunc(GL_EQUAL, stencilRef_, 0xFF);
    }
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

// Undoes drawMask by drawing the same shape again and lowering its marks, so mask, transform and
// inverted must be the same as there, and nested masks are erased innermost first. The marks stand
// at stencilRef_ for a plain mask, and one above it for an inverted one, which never raised it.
void Painter::eraseMask(Drawable& mask, const Matrix& maskTransform, bool inverted) {
    flush();
    if (target_.noStencil) return;
    int drawnAt = inverted ? stencilRef_ + 1 : stencilRef_;
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_EQUAL, drawnAt, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
    drawMaskGeometry(mask, maskTransform);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (!inverted) --stencilRef_;
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    if (stencilRef_ == 0) {
        glDisable(GL_STENCIL_TEST);
    } else {
        glStencilFunc(GL_EQUAL, stencilRef_, 0xFF);
    }
}

void Painter::pushRenderTarget(unsigned fb, int w, int h, double scale, std::function<bool()> attachStencil) {
    flush();
    targetStack_.push_back(target_);
    stencilStack_.push_back(stencilRef_);
    // The new target has a stencil of its own, so its mask count starts at zero; the outer count
    // waits on stencilStack_.
    stencilRef_ = 0;
    glDisable(GL_STENCIL_TEST);
    target_.framebuffer = fb;
    target_.pixelWidth = std::max(1, w);
    target_.pixelHeight = std::max(1, h);
    // 256 pixels at scale 2 are 128 points wide; a scale not above zero counts as 1.
    target_.width = target_.pixelWidth / (scale > 0 ? scale : 1);
    target_.height = target_.pixelHeight / (scale > 0 ? scale : 1);
    target_.flipY = false;
    target_.attachStencil = std::move(attachStencil);
    target_.noStencil = false;
    applyTarget();
}

void Painter::popRenderTarget() {
    // What waits belongs to the target being left, so it is drawn before the switch.
    flush();
    if (targetStack_.empty()) return;
    target_ = targetStack_.back();
    targetStack_.pop_back();
    stencilRef_ = stencilStack_.empty() ? 0 : stencilStack_.back();
    if (!stencilStack_.empty()) stencilStack_.pop_back();
    applyTarget();
    if (stencilRef_ > 0) {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, stencilRef_, 0xFF);
    }
}

// Takes a rectangle in target pixels, y from the top, and gives rows top down as 0xAARRGGBB:
// opaque red is 0xFFFF0000. Colours come as the target stores them, with no division by alpha.
// Waiting drawings are flushed first so they are in the result; an empty rectangle gives an empty
// vector.
std::vector<uint32_t> Painter::readPixels(int x, int y, int w, int h) {
    flush();
    std::vector<uint32_t> out;
    if (w <= 0 || h <= 0) return out;
    std::vector<uint8_t> raw(static_cast<size_t>(w) * h * 4);
    // Screen rows are stored bottom up; render targets top down.
    int glY = target_.flipY ? target_.pixelHeight - y - h : y;
    // Rows come without padding, as the index into raw below assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, glY, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    out.resize(static_cast<size_t>(w) * h);
    for (int row = 0; row < h; ++row) {
        // On a flipped target 600 pixels high, y = 10 and h = 20 read from GL row 570 up, so the
        // top row asked for is the last one read, src = 19.
        int src = target_.flipY ? (h - 1 - row) : row;
        for (int col = 0; col < w; ++col) {
            const uint8_t* p = &raw[(static_cast<size_t>(src) * w + col) * 4];
            out[static_cast<size_t>(row) * w + col] =
                (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
        }
    }
    return out;
}

} // namespace engine
