/*
 * Draws an object into an offscreen texture and then shows that texture through the effect's
 * program. beginPass measures the object in target space, finds or makes a pass of that size and
 * points the painter at it; the object is then drawn, and endPass goes back to the former target
 * and renders the result there. preparePass can make the texture beforehand, and beginPass takes
 * it when the size and scale match. bake shares the begin step but ends the pass itself and
 * renders into a new texture. rendering_ is set from begin to end and keeps one filter from being
 * nested in itself.
 */
#include "engine/TimedSection.h"
#include "engine/filters/FragmentFilter.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/Log.h"
#include "engine/filters/FilterEffect.h"
#include "engine/rendering/Drawable.h"
#include "engine/rendering/GpuWorker.h"
#include "engine/rendering/Painter.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/StencilBuffer.h"
#include "engine/textures/GlTexture.h"
#include "engine/textures/Texture.h"

namespace engine {

namespace {
// Largest side of a pass in pixels. It is applied before the cast to int, so a huge finite width
// stays in int's range.
constexpr int kMaxPassSize = 4096;
}

// The pass texture with its framebuffer, and its stencil once a mask inside
// the filtered object needs one.
struct FragmentFilter::Pass {
    std::shared_ptr<Texture> texture;
    GLuint fbo = 0;
    StencilBuffer stencil;
    int pixelWidth = 0, pixelHeight = 0;
    double scale = 1;

    // `made`: its texture made already (on the GPU worker); else made here.
    Pass(int pw, int ph, double s, std::shared_ptr<Texture> made = nullptr) : pixelWidth(pw), pixelHeight(ph), scale(s) {
        texture = made ? std::move(made) : Texture::empty(pw, ph, s);
        // fbo stays 0 here, so ok() tells the caller that there is no pass.
        if (!texture || !texture->base()) return;
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->base()->id(), 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::error("filter pass framebuffer is incomplete");
            release();
        }
    }
    ~Pass() { release(); }
    // Can run twice, from the constructor on failure and again from the destructor, so it clears
    // what it frees.
    void release() {
        if (fbo) glDeleteFramebuffers(1, &fbo);
        fbo = 0;
        stencil.release();
        if (texture) texture->dispose();
        texture.reset();
    }
    bool ok() const { return fbo != 0; }
};

// A pass's texture asked of the GPU worker and not taken yet.
struct FragmentFilter::PassAhead {
    GpuWorker::Pending made;   // untaken, the worker frees it
    int pixelWidth = 0, pixelHeight = 0;
    double scale = 1;
    // The scales may be compared exactly because preparePass and beginPass both take theirs from
    // targetPixelsPerPoint when the cut is on.
    bool fits(int pw, int ph, double s) const { return pixelWidth == pw && pixelHeight == ph && scale == s; }
};

// The constructor and destructor are defined here because the unique_ptr members need the complete
// types Pass, PassAhead and FilterEffect.
FragmentFilter::FragmentFilter() = default;

// A texture made for a pass not taken is freed by the worker as it goes.
FragmentFilter::~FragmentFilter() = default;

std::pair<int, int> FragmentFilter::passSize() const {
    // A pending texture is reported before the present pass, as it was asked for later, when that
    // pass did not fit.
    if (passAhead_) return {passAhead_->pixelWidth, passAhead_->pixelHeight};
    if (pass_) return {pass_->pixelWidth, pass_->pixelHeight};
    return {0, 0};
}

void FragmentFilter::dropPassAhead() {
    passAhead_.reset();
}

// Needs passAhead_ to be set, and blocks until the worker is done. On nullptr, beginPass goes on
// to make the pass itself.
std::unique_ptr<FragmentFilter::Pass> FragmentFilter::takePassAhead() {
    ORVANDEL_TIMED_SECTION("filter pass taken");
    passAhead_->made.wait();   // the drawing needs it now
    auto pass = std::make_unique<Pass>(passAhead_->pixelWidth, passAhead_->pixelHeight, passAhead_->scale,
                                       Texture::onGlTexture(passAhead_->made.take(), passAhead_->scale));
    passAhead_.reset();
    // Not made there (no worker context, no memory): made here after all.
    if (!pass->ok()) return nullptr;
    return pass;
}

void FragmentFilter::setPadding(double l, double r, double t, double b) {
    // Negative padding counts as none, so the pass is not made smaller than the object.
    padL_ = std::max(0.0, l);
    padR_ = std::max(0.0, r);
    padT_ = std::max(0.0, t);
    padB_ = std::max(0.0, b);
}

FilterEffect* FragmentFilter::effect() {
    // Making the effect on first use lets the virtual call reach a subclass, which it could not do
    // from the base constructor.
    if (!effect_) effect_ = createEffect();
    return effect_.get();
}

std::unique_ptr<FilterEffect> FragmentFilter::createEffect() { return std::make_unique<FilterEffect>(); }

void FragmentFilter::dispose() {
    pass_.reset();
    dropPassAhead();
    // The effect object itself stays, and with it whatever values were set on it.
    if (effect_) effect_->releaseProgram();
}

Rectangle FragmentFilter::clipArea(const Painter& painter) const {
    const double w = painter.targetWidth(), h = painter.targetHeight();
    double mx = clipMargin_, my = clipMargin_;
    if (clipReach_ >= 0) {
        // With a target of 800 x 600, a margin of 200 and a reach of 450, mx is min(200, 450 -
        // 400) = 50 and my is min(200, 450 - 300) = 150, which gives the area (-50, -150, 900,
        // 900).
        mx = std::min(mx, std::max(0.0, clipReach_ - 0.5 * w));
        my = std::min(my, std::max(0.0, clipReach_ - 0.5 * h));
    }
    return Rectangle(-mx, -my, w + 2 * mx, h + 2 * my);
}

void FragmentFilter::preparePass(const Painter& painter) {
    // Without the cut the size depends on the object, so nothing can be made ahead; during a pass
    // its texture is in use. The negated comparisons also turn away NaN.
    if (clipMargin_ < 0 || rendering_ || !(painter.targetWidth() > 0) || !(painter.targetHeight() > 0)) return;
    const double res = painter.targetPixelsPerPoint();
    const Rectangle area = clipArea(painter);
    const int pw = static_cast<int>(std::ceil(std::min(area.width * res, double(kMaxPassSize))));
    const int ph = static_cast<int>(std::ceil(std::min(area.height * res, double(kMaxPassSize))));
    if (pw < 1 || ph < 1) return;
    if (pass_ && pass_->pixelWidth == pw && pass_->pixelHeight == ph && pass_->scale == res && pass_->ok()) return;
    if (passAhead_ && passAhead_->fits(pw, ph, res)) return;
    dropPassAhead();
    // The driver takes and fills the pass's memory as it is made: on the GPU
    // worker when there is one, taken by the drawing that first wants it.
    if (GpuWorker* gpu = painter.gpuWorker(); gpu && !gpu->failed()) {
        // pass_ is left alone, so a drawing that still fits the old size can go on using it.
        passAhead_ = std::make_unique<PassAhead>(PassAhead{gpu->makeTexture(pw, ph, nullptr), pw, ph, res});
        return;
    }
    // The old pass goes first, so that two textures are not held at once.
    pass_.reset();
    pass_ = std::make_unique<Pass>(pw, ph, res);
    if (!pass_->ok()) pass_.reset();
}

bool FragmentFilter::beginPass(Painter& painter, Drawable& object) {
    ORVANDEL_TIMED_SECTION("filter begin");
    if (rendering_) return false;
    // The pass covers the object's visible bounds as they lie in the target
    // (axis-aligned), so a turned or scaled object is filtered at the size it shows.
    const Matrix outer = painter.state().modelview;
    Rectangle local;
    {
        ORVANDEL_TIMED_SECTION("filter bounds");
        local = object.visibleBounds();
    }
    double l = 0, t = 0, r = 0, btm = 0;
    const double xs[4] = {local.x, local.x + local.width, local.x, local.x + local.width};
    const double ys[4] = {local.y, local.y, local.y + local.height, local.y + local.height};
    // The four corners are needed because a turn can make any of them the outermost. A 100 x 50
    // object at the origin, turned by 90 degrees, spans x from -50 to 0 and y from 0 to 100.
    for (int i = 0; i < 4; ++i) {
        Point p = outer.transformPoint(xs[i], ys[i]);
        if (i == 0 || p.x < l) l = p.x;
        if (i == 0 || p.x > r) r = p.x;
        if (i == 0 || p.y < t) t = p.y;
        if (i == 0 || p.y > btm) btm = p.y;
    }
    // Padding is added after the transform, so it is in target points and does not grow with the
    // object's scale.
    Rectangle b(l - padL_, t - padT_, r - l + padL_ + padR_, btm - t + padT_ + padB_);
    // Written as negations so that NaN fails too; an infinite area is refused before it is turned
    // into pixels.
    if (!(b.width > 0) || !(b.height > 0) || !std::isfinite(b.width) || !std::isfinite(b.height) ||
        !std::isfinite(b.x) || !std::isfinite(b.y))
        return false;
    double res = resolution_;
    passOffsetX_ = passOffsetY_ = 0;
    if (clipMargin_ >= 0 && painter.targetWidth() > 0 && painter.targetHeight() > 0) {
        const Rectangle cut = b.intersection(clipArea(painter));
        if (!(cut.width > 0) || !(cut.height > 0)) return false;
        // Bounds (-500, 0, 2000, 300) on an 800 x 600 target with margin 50 are cut to (-50, 0,
        // 900, 300), so the offset is (450, 0).
        passOffsetX_ = cut.x - b.x;
        passOffsetY_ = cut.y - b.y;
        b = cut;
        res = painter.targetPixelsPerPoint();
    }
    int pw = static_cast<int>(std::ceil(std::min(b.width * res, double(kMaxPassSize))));
    int ph = static_cast<int>(std::ceil(std::min(b.height * res, double(kMaxPassSize))));
    if (pw < 1 || ph < 1) return false;
    // An object that only moves keeps its pass; a change of pixel size or scale needs a new one.
    if (!pass_ || pass_->pixelWidth != pw || pass_->pixelHeight != ph || pass_->scale != res || !pass_->ok()) {
        pass_.reset();
        if (passAhead_ && passAhead_->fits(pw, ph, res)) pass_ = takePassAhead();
        dropPassAhead();
    }
    if (!pass_) {
        ORVANDEL_TIMED_SECTION("filter pass made");
        pass_ = std::make_unique<Pass>(pw, ph, res);
        if (!pass_->ok()) {
            pass_.reset();
            return false;
        }
    }
    // The pass covers whole pixels: widen the area to match.
    b.width = pw / res;
    b.height = ph / res;
    bounds_ = b;
    Pass* pass = pass_.get();
    std::function<bool()> attach;
    // The stencil is attached only if the painter calls this. The lambda holds a bare pointer, so
    // pass_ must outlive the pushed target.
    if (!pass->stencil.attached()) attach = [pass] { return pass->stencil.attach(pass->fbo, pass->pixelWidth, pass->pixelHeight); };
    ORVANDEL_TIMED_SECTION("filter clear");
    painter.pushRenderTarget(pass_->fbo, pw, ph, res, std::move(attach));
    // A reused pass still holds its last drawing. Zero in all channels is transparent in
    // premultiplied alpha.
    glClearColor(0, 0, 0, 0);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    Painter::State& s = painter.state();
    s.modelview = outer;
    // translate acts after the outer transform, so the target point (b.x, b.y) lands on the pass's
    // corner.
    s.modelview.translate(-b.x, -b.y);
    // Alpha and blend mode are left to endPass, which applies them once to the finished picture.
    s.alpha = 1.0;
    s.blendMode = BlendMode::Normal;
    rendering_ = true;
    return true;
}

void FragmentFilter::endPass(Painter& painter, double alpha, BlendMode blend) {
    ORVANDEL_TIMED_SECTION("filter end");
    if (!rendering_) return;
    // Drawing still queued has to go into the pass before the target changes.
    painter.flush();
    painter.popRenderTarget();
    // Cleared before the early return below, so the filter can begin again even when nothing is
    // shown.
    rendering_ = false;
    FilterEffect* e = effect();
    if (!e || !pass_ || !pass_->texture) return;
    // bounds_ is in target space already, hence the identity matrix.
    e->render(painter, *pass_->texture, bounds_, Matrix(), alpha, blend);
}

std::unique_ptr<RenderTexture> FragmentFilter::bake(Drawable& object, Rectangle* outBounds) {
    Painter* painter = Painter::current();
    if (!painter) {
        Log::error("a filter cannot be baked without a painter");
        return nullptr;
    }
    painter->pushState();
    // A fresh state keeps the transform now in force out of the measured bounds.
    painter->state() = Painter::State();
    // A baked picture holds the whole object, wherever the target lies.
    const double clip = clipMargin_;
    clipMargin_ = -1;
    const bool began = beginPass(*painter, object);
    // Restored before the result is checked, so a failed bake keeps the setting too.
    clipMargin_ = clip;
    if (!began) {
        painter->popState();
        return nullptr;
    }
    Rectangle b = bounds_;
    object.render(*painter);
    // The pass is closed by hand, as endPass would draw the result onto the painter's target.
    painter->flush();
    painter->popRenderTarget();
    rendering_ = false;
    auto out = std::make_unique<RenderTexture>(static_cast<int>(std::ceil(b.width)), static_cast<int>(std::ceil(b.height)),
                                               true, resolution_);
    out->drawBundled([&] {
        FilterEffect* e = effect();
        // Drawn from (0, 0); the place of the picture in the object's space is handed back through
        // outBounds, which is written only on success.
        if (e && pass_ && pass_->texture)
            e->render(*painter, *pass_->texture, Rectangle(0, 0, b.width, b.height), Matrix(), 1.0, BlendMode::Normal);
    });
    painter->popState();
    if (outBounds) *outBounds = b;
    return out;
}

} // namespace engine
