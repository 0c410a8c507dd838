/*
 * Remembers what the render passes bound last, so that repeated binds cost nothing, and adds up
 * the work of each part of a frame. BeginFrame comes first and SetPart then chooses which entry of
 * work_ the counts go to.
 */
#include "engine/render/GlState.h"

#include <GLES3/gl3.h>

namespace rr {

FrameWork& FrameWork::operator+=(const FrameWork& other) {
    draws += other.draws;
    triangles += other.triangles;
    programBinds += other.programBinds;
    textureBinds += other.textureBinds;
    vertexArrayBinds += other.vertexArrayBinds;
    bytesUploaded += other.bytesUploaded;
    copies += other.copies;
    // Below zero means not counted and must not enter the sum: -1 plus 0.5 gives 0.5, not -0.5.
    if (other.fragmentScreens >= 0.0) {
        fragmentScreens = (fragmentScreens >= 0.0 ? fragmentScreens : 0.0) + other.fragmentScreens;
        blendedScreens = (blendedScreens >= 0.0 ? blendedScreens : 0.0) + other.blendedScreens;
    }
    return *this;
}

void GlState::BeginFrame() {
    program_ = texture_ = vertexArray_ = kUnknown;
    // Neither 0 nor 1, so the first SetBlend of the frame is issued whichever way it asks.
    blend_ = -1;
    part_ = FramePart::Scene;
    work_ = {};
}

void GlState::UseProgram(unsigned program) {
    if (program == program_)
        return;
    glUseProgram(program);
    program_ = program;
    ++work_[Index()].programBinds;
}

void GlState::BindTexture(unsigned texture) {
    if (texture == texture_)
        return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    texture_ = texture;
    ++work_[Index()].textureBinds;
}

void GlState::BindVertexArray(unsigned vertexArray) {
    if (vertexArray == vertexArray_)
        return;
    glBindVertexArray(vertexArray);
    vertexArray_ = vertexArray;
    ++work_[Index()].vertexArrayBinds;
}

void GlState::SetBlend(bool on) {
    if (blend_ == (on ? 1 : 0))
        return;
    blend_ = on ? 1 : 0;
    if (counting_) {
        // The counting programs write white: the blend colour is what each fragment adds.
        constexpr float kOne = 1.0f / 255.0f;
        // White times the constant colour, added to what is there, raises an 8-bit channel by
        // exactly one step. Blending therefore stays enabled even for unblended fragments.
        glEnable(GL_BLEND);
        glBlendFunc(GL_CONSTANT_COLOR, GL_ONE);
        glBlendColor(kOne, on ? kOne : 0.0f, 0.0f, 0.0f);
    } else if (on) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
}

void GlState::SetCounting(bool on) {
    if (counting_ == on)
        return;
    counting_ = on;
    // The passes change to their other programs, and the blend setup differs between the modes, so
    // the blend is forgotten and set anew. An unknown blend becomes off.
    program_ = kUnknown;
    const int was = blend_;
    blend_ = -1;
    SetBlend(was == 1);
}

void GlState::CountDraw(std::uint64_t triangles) {
    FrameWork& work = work_[Index()];
    ++work.draws;
    work.triangles += triangles;
}

FrameWork GlState::Total() const {
    FrameWork total;
    for (const FrameWork& work : work_)
        total += work;
    return total;
}

void GlState::StreamUpload(unsigned buffer, const void* data, std::size_t bytes,
                           std::size_t& capacity) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // With a capacity of 600, 1000 bytes make it 2000; later uploads of up to 2000 keep that size.
    if (bytes > capacity)
        capacity = bytes * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
    CountUpload(bytes);
}

}  // namespace rr
