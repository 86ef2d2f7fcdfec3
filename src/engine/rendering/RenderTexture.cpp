/*
 * Gives a texture a framebuffer of its own and sends the painter's drawing into it. A draw runs
 * between begin() and end(), which push and pop the painter's render target; a bundle keeps one
 * such pair open around several draws. A framebuffer id of zero marks an object that could not be
 * made or was disposed, and drawing and clearing then do nothing. The constructor and clear() bind
 * the framebuffer themselves, so both give the binding back afterwards.
 */
#include "engine/rendering/RenderTexture.h"

#include <epoxy/gl.h>

#include "engine/Log.h"
#include "engine/rendering/Drawable.h"
#include "engine/rendering/Painter.h"
#include "engine/textures/GlTexture.h"
#include "engine/textures/Texture.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, bool persistent, double scale)
    : width_(width < 1 ? 1 : width), height_(height < 1 ? 1 : height), scale_(scale > 0 ? scale : 1.0),
      persistent_(persistent) {
    // Points times scale, cut to whole pixels: 101 points at scale 1.5 give 151. begin() repeats
    // the same sum, so the target's size agrees with the texture's storage.
    int pw = static_cast<int>(width_ * scale_), ph = static_cast<int>(height_ * scale_);
    texture_ = Texture::empty(pw, ph, scale_);
    // A texture without storage gets no framebuffer (its failure is counted already).
    if (texture_->base()->allocationFailed()) return;
    // The stencil comes with the first mask drawn into the texture.
    GLuint fb = 0;
    glGenFramebuffers(1, &fb);
    glBindFramebuffer(GL_FRAMEBUFFER, fb);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->base()->id(), 0);
    // The id is kept only when the framebuffer is complete, which is what ok() reports. The clear
    // matters for a persistent texture, since begin() does not clear one.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        fbo_ = fb;
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    } else {
        glDeleteFramebuffers(1, &fb);
        GlTexture::noteAllocationFailure("a render texture's framebuffer is incomplete");
    }
    // Back to whatever the painter was drawing into.
    if (Painter* p = Painter::current()) p->rebindTarget();
    else glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

RenderTexture::~RenderTexture() { dispose(); }

// The destructor runs this again after an explicit call, so the framebuffer id is zeroed to keep
// it from being deleted twice. The texture pointer stays set, and texture() still returns it.
void RenderTexture::dispose() {
    if (fbo_) {
        GLuint fb = fbo_;
        glDeleteFramebuffers(1, &fb);
        fbo_ = 0;
    }
    stencil_.release();
    if (texture_) texture_->dispose();
}

void RenderTexture::begin() {
    Painter* p = Painter::current();
    if (!p || !fbo_) return;
    const int pw = static_cast<int>(width_ * scale_), ph = static_cast<int>(height_ * scale_);
    std::function<bool()> attach;
    // The callback holds this object's address, so the object must outlive the pushed target. Once
    // a stencil is attached it stays with the framebuffer, and later passes hand over no callback.
    if (!stencil_.attached()) attach = [this, pw, ph] { return stencil_.attach(fbo_, pw, ph); };
    p->pushRenderTarget(fbo_, pw, ph, scale_, std::move(attach));
    // Has to follow the push, because glClear acts on whichever framebuffer is bound at that
    // moment.
    if (!persistent_) {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    drawing_ = true;
}

void RenderTexture::end() {
    Painter* p = Painter::current();
    // drawing_ is set only after a push, so a begin() that gave up leads to no unmatched pop.
    if (!p || !drawing_) return;
    p->popRenderTarget();
    drawing_ = false;
}

void RenderTexture::draw(Drawable& object, const Matrix* matrix, double alpha) {
    Painter* p = Painter::current();
    if (!fbo_) return;
    if (!p) {
        Log::errorOnce("render texture drawn without a painter");
        return;
    }
    // Inside drawBundled() the target is already open, so this draw joins it and leaves the
    // closing to the bundle.
    bool nested = drawing_;
    if (!nested) begin();
    p->pushState();
    // A fresh state keeps the transform, alpha and blend mode of whatever is being drawn outside
    // from reaching the texture.
    p->state() = Painter::State();
    object.renderAlone(*p, matrix, alpha);
    p->popState();
    if (!nested) end();
}

void RenderTexture::drawBundled(const std::function<void()>& drawing) {
    if (!fbo_) return;   // nothing to draw into: the drawing would land on the screen
    begin();
    bool wasPersistent = persistent_;
    // Raised only after begin() has cleared under the real setting. Three draws in a bundle on a
    // non-persistent texture thus share one push and one clear, and all three remain.
    persistent_ = true;   // one clear for the whole bundle
    if (drawing) drawing();
    persistent_ = wasPersistent;
    end();
}

void RenderTexture::clear(uint32_t rgb, double alpha) {
    if (!fbo_) return;
    Painter* p = Painter::current();
    // Triangles still in the batch belong before this clear and to the current target, so they are
    // drawn before the binding changes.
    if (p) p->flush();
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    // The colour is multiplied by alpha: 0xFF8000 at alpha 0.5 clears to about (0.5, 0.25, 0,
    // 0.5).
    glClearColor(((rgb >> 16) & 0xFF) / 255.f * float(alpha), ((rgb >> 8) & 0xFF) / 255.f * float(alpha),
                 (rgb & 0xFF) / 255.f * float(alpha), float(alpha));
    glClear(GL_COLOR_BUFFER_BIT);
    // Back to whatever the painter was drawing into.
    if (p) p->rebindTarget();
    else glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace engine
