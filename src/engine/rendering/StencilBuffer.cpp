/*
 * Owns one depth and stencil renderbuffer and joins it to a framebuffer on request. A non-zero id
 * means it exists; a failed attach leaves the id at zero, so a later call tries again, and
 * release() returns to that same state.
 */
#include "engine/rendering/StencilBuffer.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/LargePages.h"

namespace engine {

bool StencilBuffer::attach(unsigned framebuffer, int pixelWidth, int pixelHeight) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Once made, the stencil keeps its first size: a repeated call only binds the framebuffer.
    if (id_) return true;
    // Made and cleared here, all of it at once.
    LargePages pages(static_cast<size_t>(std::max(0, pixelWidth)) * static_cast<size_t>(std::max(0, pixelHeight)) * 4);
    GLuint rb = 0;
    glGenRenderbuffers(1, &rb);
    glBindRenderbuffer(GL_RENDERBUFFER, rb);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, pixelWidth, pixelHeight);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, rb);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::errorOnce("a render target's stencil could not be attached; its masks are left out");
        // Detached before it is deleted, so that the framebuffer can go on taking colour without a
        // stencil.
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
        glDeleteRenderbuffers(1, &rb);
        return false;
    }
    id_ = rb;
    // A fresh stencil starts at zero everywhere, whatever the scissor holds.
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    GLint mask = 0xFF;
    // The write mask limits glClear as well, so it is opened for all eight bits and then put back
    // for the caller's own stencil work.
    glGetIntegerv(GL_STENCIL_WRITEMASK, &mask);
    glDisable(GL_SCISSOR_TEST);
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glStencilMask(static_cast<GLuint>(mask));
    if (scissor) glEnable(GL_SCISSOR_TEST);
    return true;
}

void StencilBuffer::release() {
    if (!id_) return;
    GLuint rb = id_;
    glDeleteRenderbuffers(1, &rb);
    id_ = 0;
}

} // namespace engine
