/*
 * Keeps a colour and depth picture of the size and format of the framebuffer being drawn to, and
 * blits it back in later frames. Ready comes first, as it records the target, size and buffer mask
 * that the other steps use. SameView then stores the view, BeginDrawing and EndDrawing bracket the
 * drawing of the picture, and CopyToTarget blits it. Once off_ is set, Ready refuses every later
 * call.
 */
#include "engine/render/StillLayer.h"

#include <GLES3/gl3.h>

#include <cstring>

namespace rr {
namespace {

GLint AttachmentValue(GLenum attachment, GLenum what) {
    GLint value = 0;
    // A query that fails leaves value at 0, which equals GL_NONE, so Attached then reports nothing
    // there.
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, attachment, what, &value);
    return value;
}

bool Attached(GLenum attachment) {
    return AttachmentValue(attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE) != GL_NONE;
}

// The formats of the bound draw framebuffer's colour and depth, as renderbuffer formats; false
// when it has no depth or a format the picture cannot take.
bool TargetFormats(bool defaultTarget, GLenum& colour, GLenum& depth, bool& stencil) {
    // GL names the buffers of framebuffer 0 differently from the attachments of a framebuffer
    // object, and the wrong kind of name is an error.
    const GLenum colourAt = defaultTarget ? GL_BACK : GL_COLOR_ATTACHMENT0;
    const GLenum depthAt = defaultTarget ? GL_DEPTH : GL_DEPTH_ATTACHMENT;
    const GLenum stencilAt = defaultTarget ? GL_STENCIL : GL_STENCIL_ATTACHMENT;
    // Checked before the sizes, since asking for the size of a missing attachment is a GL error.
    if (!Attached(colourAt) || !Attached(depthAt))
        return false;
    const GLint red = AttachmentValue(colourAt, GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE);
    const GLint green = AttachmentValue(colourAt, GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE);
    const GLint blue = AttachmentValue(colourAt, GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE);
    const GLint alpha = AttachmentValue(colourAt, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE);
    // Sizes 8, 8, 8, 0 give GL_RGB8 and 5, 6, 5, 0 give GL_RGB565, while 10, 10, 10, 2 is refused.
    if (red == 8 && green == 8 && blue == 8)
        colour = alpha == 8 ? GL_RGBA8 : GL_RGB8;
    else if (red == 5 && green == 6 && blue == 5 && alpha == 0)
        colour = GL_RGB565;
    else
        return false;
    const GLint depthBits = AttachmentValue(depthAt, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE);
    const bool floatDepth =
        AttachmentValue(depthAt, GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE) == GL_FLOAT;
    stencil = Attached(stencilAt) &&
              AttachmentValue(stencilAt, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE) > 0;
    // A depth blit needs the same depth and stencil format on both sides, so only exact matches
    // pass: 24 fixed-point bits with stencil give GL_DEPTH24_STENCIL8, but 16 bits with stencil
    // are refused.
    if (stencil) {
        if (floatDepth && depthBits == 32)
            depth = GL_DEPTH32F_STENCIL8;
        else if (!floatDepth && depthBits == 24)
            depth = GL_DEPTH24_STENCIL8;
        else
            return false;
    } else if (floatDepth) {
        if (depthBits != 32)
            return false;
        depth = GL_DEPTH_COMPONENT32F;
    } else if (depthBits == 24) {
        depth = GL_DEPTH_COMPONENT24;
    } else if (depthBits == 16) {
        depth = GL_DEPTH_COMPONENT16;
    } else {
        return false;
    }
    return true;
}

}  // namespace

StillLayer::~StillLayer() {
    Release();
}

// Leaves off_ and the remembered view alone, so SameView can still return true afterwards while
// Drawn is false.
void StillLayer::Release() {
    picture_.Release();
    drawn_ = false;
    copyChecked_ = false;
}

bool StillLayer::Ready(int width, int height) {
    if (off_ || width <= 0 || height <= 0)
        return false;
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    if (picture_.Framebuffer() != 0 && target == target_ && width == width_ && height == height_)
        return true;
    Release();
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
    GLenum colourFormat = 0, depthFormat = 0;
    bool stencil = false;
    // GL ES 3.0 does not allow a blit into a multisampled framebuffer.
    if (samples != 0 || !TargetFormats(target == 0, colourFormat, depthFormat, stencil)) {
        off_ = true;
        return false;
    }
    if (!picture_.Make(colourFormat, depthFormat,
                       stencil ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT, width,
                       height)) {
        Release();
        off_ = true;
        return false;
    }
    target_ = target;
    width_ = width;
    height_ = height;
    copyMask_ = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | (stencil ? GL_STENCIL_BUFFER_BIT : 0u);
    return true;
}

bool StillLayer::ViewIs(const glm::mat4& viewProjection, const SceneLight& light,
                        const Color& clear) const {
    // Compares bits, not values: 0.0 and -0.0 count as different, which costs only a redraw.
    const auto same = [](const auto& l, const auto& r) {
        return std::memcmp(&l, &r, sizeof(l)) == 0;
    };
    return viewKnown_ && same(viewProjection, viewProjection_) &&
           same(light.towardsLight, light_.towardsLight) && same(light.color, light_.color) &&
           same(light.ambient, light_.ambient) && same(clear, clear_);
}

bool StillLayer::Shows(const glm::mat4& viewProjection, const SceneLight& light,
                       const Color& clear) const {
    return drawn_ && ViewIs(viewProjection, light, clear);
}

bool StillLayer::SameView(const glm::mat4& viewProjection, const SceneLight& light,
                          const Color& clear) {
    if (ViewIs(viewProjection, light, clear))
        return true;
    // The first call always lands here, as no view is known yet.
    viewKnown_ = true;
    viewProjection_ = viewProjection;
    light_ = light;
    clear_ = clear;
    drawn_ = false;
    return false;
}

void StillLayer::BeginDrawing() {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, picture_.Framebuffer());
    glClearColor(clear_.r, clear_.g, clear_.b, clear_.a);
    // The mask made in Ready clears the stencil too when the target has one.
    glClear(copyMask_);
}

void StillLayer::EndDrawing() {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(target_));
    drawn_ = true;
}

bool StillLayer::CopyToTarget() {
    // Whether the driver takes the copy is asked once for each pair of buffers, not each frame.
    if (!copyChecked_) {
        // Empties the error queue, so that an error left by earlier calls is not taken for a
        // refused copy.
        while (glGetError() != GL_NO_ERROR) {
        }
    }
    GLint read = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture_.Framebuffer());
    // Writes to whatever is bound for drawing, so the served framebuffer must be bound; GL_NEAREST
    // is the only filter allowed when depth is copied.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, copyMask_, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
    if (copyChecked_)
        return true;
    if (glGetError() == GL_NO_ERROR) {
        copyChecked_ = true;
        return true;
    }
    Release();
    off_ = true;
    return false;
}

}  // namespace rr
