/*
 * Allocates a colour and a depth renderbuffer, attaches both to a new framebuffer and keeps the
 * set only if GL reports it complete; a failed attempt ends in the same cleared state as Release.
 */
#include "engine/render/OffscreenBuffers.h"

#include <GLES3/gl3.h>

namespace rr {

OffscreenBuffers::~OffscreenBuffers() {
    Release();
}

void OffscreenBuffers::Release() {
    if (framebuffer_ != 0)
        glDeleteFramebuffers(1, &framebuffer_);
    if (colour_ != 0)
        glDeleteRenderbuffers(1, &colour_);
    if (depth_ != 0)
        glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = colour_ = depth_ = 0;
}

bool OffscreenBuffers::Make(unsigned colourFormat, unsigned depthFormat, unsigned depthAttachment,
                            int width, int height) {
    // Comes before the binding is read: deleting the framebuffer bound for drawing turns that
    // binding to 0, so target cannot name the one just deleted.
    Release();
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, colourFormat, width, height);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, depthFormat, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, depthAttachment, GL_RENDERBUFFER, depth_);
    const bool complete = glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(target));
    // This sets all three names back to 0, so Framebuffer() gives 0 after a failure.
    if (!complete)
        Release();
    return complete;
}

}  // namespace rr
