#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/GlShader.h"
#include "engine/render/QuadVertex.h"

namespace rr {

// Draws quad lists with a shader per fill: uploads the vertices into a reused stream buffer
// and draws each run with its fill's shader and its texture. The shared index buffer only grows, so
// steady frames allocate nothing. Needs a current GL context.
class QuadPass {
  public:
    QuadPass() = default;
    ~QuadPass();
    QuadPass(const QuadPass&) = delete;
    QuadPass& operator=(const QuadPass&) = delete;

    // Empty on success, else the shader's error.
    std::string Init();
    // Runs with texture 0 sample defaultTexture (the font atlas).
    void Draw(const QuadList& quads, const glm::mat4& matrix, unsigned defaultTexture);

  private:
    void EnsureIndices(std::uint32_t quadCount);

    GlShader shaders_[kQuadFillCount];
    int matrixUniforms_[kQuadFillCount] = {};
    unsigned vao_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    std::uint32_t indexQuads_ = 0;
    std::size_t vertexCapacity_ = 0;
    std::vector<std::uint32_t> indexScratch_;
};

}  // namespace rr
