#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/GlShader.h"
#include "engine/render/GlState.h"
#include "engine/render/QuadVertex.h"

namespace rr {

// Draws quad lists with a shader per fill: uploads the vertices into a reused stream buffer
// and draws each run with its fill's shader and its texture. The shared index buffer only grows, so
// steady frames allocate nothing. Needs a current GL context.
class QuadPass {
  public:
    // The binds and counts go through gl, which must outlive the pass.
    explicit QuadPass(GlState& gl) : gl_(gl) {}
    ~QuadPass();
    QuadPass(const QuadPass&) = delete;
    QuadPass& operator=(const QuadPass&) = delete;

    // Empty on success, else the shader's error.
    std::string Init();
    // Builds the shaders' counting twins for a counting frame; empty on success.
    std::string InitCounting();
    // Runs with texture 0 sample defaultTexture (the font atlas). Only the runs from firstRun
    // up to endRun are drawn, and the vertices up to the last of them uploaded. With
    // premultiply, the blended runs leave colours multiplied by their alpha and blend the alpha
    // itself over what is there, for a picture that is blended over the frame later.
    void Draw(const QuadList& quads, const glm::mat4& matrix, unsigned defaultTexture,
              std::size_t firstRun = 0, std::size_t endRun = SIZE_MAX, bool premultiply = false);

  private:
    void EnsureIndices(std::uint32_t quadCount);

    GlState& gl_;
    GlShader shaders_[kQuadFillCount];
    // Of each fill's program, and of its counting twin.
    int matrixUniforms_[2][kQuadFillCount] = {};
    unsigned vao_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    std::uint32_t indexQuads_ = 0;
    std::size_t vertexCapacity_ = 0;
    std::vector<std::uint32_t> indexScratch_;
};

}  // namespace rr
