/*
 * Turns a quad list into one indexed draw call per run. Init builds a program for each shader fill
 * and records the vertex layout in one vertex array, and it has to succeed before Draw. Draw grows
 * the shared indices if needed, streams the vertices, then sets blending, depth writes, program
 * and texture for each run. A counting frame uses a second set of programs, which InitCounting
 * must have built by then.
 */
#include "engine/render/QuadPass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/ShaderSources.h"

namespace rr {

QuadPass::~QuadPass() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteVertexArrays(1, &vao_);
    // GL may give the same name to a later vertex array, so gl_ is told that this one is gone.
    gl_.VertexArrayDeleted(vao_);
}

std::string QuadPass::Init() {
    for (std::size_t fill = 0; fill < kQuadFillCount; ++fill) {
        // GLSL ES wants #version on the first line, so the define that picks the fill goes between
        // it and the shared body.
        const std::string fragment = "#version 300 es\n#define FILL " + std::to_string(fill) +
                                     ShaderSources::kQuadFragmentBody;
        std::string error = shaders_[fill].Build("quad fill " + std::to_string(fill),
                                                 ShaderSources::kQuadVertex, fragment.c_str());
        if (!error.empty())
            return error;
        matrixUniforms_[0][fill] = shaders_[fill].Uniform("uMatrix");
        // glUniform1i writes to the program in use, so the program is made current first; the
        // sampler then stays on texture unit 0.
        gl_.UseProgram(shaders_[fill].Program());
        glUniform1i(shaders_[fill].Uniform("uTexture"), 0);
    }

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    gl_.BindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const GLsizei stride = sizeof(QuadVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, params)));
    // The index buffer binding is part of the vertex array's state, so it is made while vao_ is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    EnsureIndices(1024);
    return {};
}

std::string QuadPass::InitCounting() {
    for (std::size_t fill = 0; fill < kQuadFillCount; ++fill) {
        // Fills that already have a counting program are skipped, so a repeated call builds only
        // what is still lacking.
        if (shaders_[fill].CountingProgram() != 0)
            continue;
        if (std::string error = shaders_[fill].BuildCounting(); !error.empty())
            return error;
        matrixUniforms_[1][fill] = shaders_[fill].CountingUniform("uMatrix");
    }
    return {};
}

void QuadPass::EnsureIndices(std::uint32_t quadCount) {
    if (quadCount <= indexQuads_)
        return;
    // Capacity starts at 1024 quads and doubles until it fits: 3000 quads take it through 2048 to
    // 4096, which is 24576 indices.
    std::uint32_t quads = indexQuads_ == 0 ? 1024 : indexQuads_;
    while (quads < quadCount)
        quads *= 2;
    indexScratch_.resize(static_cast<std::size_t>(quads) * 6);
    for (std::uint32_t q = 0; q < quads; ++q) {
        const std::uint32_t v = q * 4;
        std::uint32_t* out = &indexScratch_[static_cast<std::size_t>(q) * 6];
        // Two triangles share the diagonal from the first corner to the third; quad 1 gets 4, 5, 6
        // and 4, 6, 7.
        out[0] = v;
        out[1] = v + 1;
        out[2] = v + 2;
        out[3] = v;
        out[4] = v + 2;
        out[5] = v + 3;
    }
    // Without this, the index buffer would be attached to whichever vertex array was bound at the
    // time.
    gl_.BindVertexArray(vao_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indexScratch_.size() * sizeof(std::uint32_t)),
                 indexScratch_.data(), GL_STATIC_DRAW);
    gl_.CountUpload(indexScratch_.size() * sizeof(std::uint32_t));
    indexQuads_ = quads;
}

void QuadPass::Draw(const QuadList& quads, const glm::mat4& matrix, unsigned defaultTexture,
                    std::size_t firstRun, std::size_t endRun, bool premultiply) {
    endRun = std::min(endRun, quads.runs.size());
    if (quads.vertices.empty() || firstRun >= endRun)
        return;
    const QuadRun& lastRun = quads.runs[endRun - 1];
    EnsureIndices(quads.QuadCount());
    gl_.BindVertexArray(vao_);
    // The upload starts at vertex 0 even when firstRun is later, because the indices count from
    // the start of the list. A last run of 5 quads from quad 10 needs 60 vertices; the minimum
    // keeps the read inside the list.
    const std::size_t bytes =
        std::min<std::size_t>(
            quads.vertices.size(),
            (static_cast<std::size_t>(lastRun.firstQuad) + lastRun.quadCount) * 4) *
        sizeof(QuadVertex);
    gl_.StreamUpload(vertexBuffer_, quads.vertices.data(), bytes, vertexCapacity_);
    // Each shader is given the matrix once, before its first run of this draw.
    bool matrixSet[kQuadFillCount] = {};
    for (std::size_t r = firstRun; r < endRun; ++r) {
        const QuadRun& run = quads.runs[r];
        // A fill the shaders do not know is drawn in its colour alone.
        std::size_t fill = static_cast<std::size_t>(run.fill);
        // QuadFill::Opaque is 5, equal to kQuadFillCount, so it lands here too. Only the shader
        // index changes; run.fill still decides blending and depth writes below.
        if (fill >= kQuadFillCount)
            fill = static_cast<std::size_t>(QuadFill::Flat);
        // Opaque quads are written as they are, with their depth (see QuadBatcher).
        gl_.SetBlend(run.fill != QuadFill::Opaque);
        // Into a picture to be blended later, the colour is kept multiplied by its coverage
        // and the coverage itself is what blends.
        if (premultiply && run.fill != QuadFill::Opaque)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
        // Blended quads leave the depth buffer alone, so they cannot hide quads drawn after them.
        glDepthMask(run.fill == QuadFill::Opaque ? GL_TRUE : GL_FALSE);
        const bool counting = gl_.Counting();
        gl_.UseProgram(counting ? shaders_[fill].CountingProgram() : shaders_[fill].Program());
        if (!matrixSet[fill]) {
            glUniformMatrix4fv(matrixUniforms_[counting ? 1 : 0][fill], 1, GL_FALSE,
                               glm::value_ptr(matrix));
            matrixSet[fill] = true;
        }
        gl_.BindTexture(run.texture != 0 ? run.texture : defaultTexture);
        // The last argument is a byte offset into the index buffer: a run from quad 10 starts at
        // 10 * 6 * 4 = 240.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quadCount * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::uintptr_t>(run.firstQuad) *
                                                     6 * sizeof(std::uint32_t)));
        gl_.CountDraw(static_cast<std::uint64_t>(run.quadCount) * 2);
    }
    // Runs drawn without premultiply set no blend function of their own, so the usual one is put
    // back for them.
    if (premultiply)
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace rr
