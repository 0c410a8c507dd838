/*
 * Measures how many fragments a frame shades by drawing it into a framebuffer of its own and
 * reading the pixels back. Begin remembers the draw framebuffer and clears the counts, Take may be
 * called several times while drawing goes on, and End binds the remembered framebuffer again.
 */
#include "engine/render/FragmentCounter.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace rr {

bool FragmentCounter::Begin(int width, int height) {
    if (width <= 0 || height <= 0)
        return false;
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    previous_ = previous;
    if (counts_.Framebuffer() == 0 || width != width_ || height != height_) {
        // Zeroed before Make, so that after a failure no valid size matches and the next Begin
        // tries again.
        width_ = height_ = 0;
        if (!counts_.Make(GL_RGBA8, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, width, height))
            return false;
        width_ = width;
        height_ = height;
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, counts_.Framebuffer());
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClearDepthf(1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    fragmentsSeen_ = blendedSeen_ = 0;
    return true;
}

void FragmentCounter::Take(double& fragments, double& blended) {
    fragments = blended = 0.0;
    if (counts_.Framebuffer() == 0)
        return;
    GLint read = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, counts_.Framebuffer());
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
    std::uint64_t all = 0, mixed = 0;
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        all += pixels_[i];
        mixed += pixels_[i + 1];
    }
    const double screen = static_cast<double>(width_) * static_cast<double>(height_);
    // The counts are not cleared between calls, so the last sums are subtracted: 30000 now less
    // 20000 seen, over 200 x 100 pixels, gives 0.5 screens.
    fragments = static_cast<double>(all - fragmentsSeen_) / screen;
    blended = static_cast<double>(mixed - blendedSeen_) / screen;
    fragmentsSeen_ = all;
    blendedSeen_ = mixed;
}

void FragmentCounter::End() {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(previous_));
}

}  // namespace rr
