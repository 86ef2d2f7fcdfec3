#pragma once
// The stencil of a render target, made when the first mask is drawn into it:
// most targets (filter passes, baked pictures) never hold a mask, and a
// stencil costs as much memory as the picture itself.
namespace engine {

class StencilBuffer {
public:
    StencilBuffer() = default;
    ~StencilBuffer() { release(); }
    StencilBuffer(const StencilBuffer&) = delete;
    StencilBuffer& operator=(const StencilBuffer&) = delete;

    // Makes the stencil (once) at the given pixel size, attaches it to the
    // framebuffer, which stays bound, and clears it. False when the
    // framebuffer is not complete with it.
    bool attach(unsigned framebuffer, int pixelWidth, int pixelHeight);
    bool attached() const { return id_ != 0; }
    void release();

private:
    unsigned id_ = 0;
};

} // namespace engine
