#pragma once

namespace rr {

// A framebuffer of one colour and one depth renderbuffer of one size, for drawing offscreen;
// owns the GL objects. Needs a current GL ES 3.0 context for its whole life.
class OffscreenBuffers {
  public:
    OffscreenBuffers() = default;
    ~OffscreenBuffers();
    OffscreenBuffers(const OffscreenBuffers&) = delete;
    OffscreenBuffers& operator=(const OffscreenBuffers&) = delete;

    // Makes the buffers in those renderbuffer formats, the depth one at that attachment
    // (depth, or depth and stencil), replacing any made before; false, with none kept, when
    // the driver does not take them. The framebuffer bound for drawing stays bound.
    bool Make(unsigned colourFormat, unsigned depthFormat, unsigned depthAttachment, int width,
              int height);
    void Release();

    // 0 when none is made.
    unsigned Framebuffer() const { return framebuffer_; }

  private:
    unsigned framebuffer_ = 0;
    unsigned colour_ = 0;
    unsigned depth_ = 0;
};

}  // namespace rr
