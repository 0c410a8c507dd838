#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/Color.h"
#include "platform/Vec.h"

namespace rr {

// How the quad shader fills a quad.
enum class QuadFill : std::uint8_t {
    // A rectangle with rounded corners; uv is the pixel's offset from the centre and params
    // hold the half size and the corner radius.
    RoundedRect = 0,
    // A glyph from the distance-field font atlas.
    Text = 1,
    // A texture, tinted.
    Texture = 2,
    // The colour alone.
    Flat = 3,
    // A soft round dot, for particles.
    Dot = 4,
    // The colour alone, opaque, written without blending: the same pixels as Flat for a colour
    // of full alpha, at a blended pixel's cost saved. Drawn by Flat's shader.
    Opaque = 5,
};
// The fills with a shader of their own.
inline constexpr std::size_t kQuadFillCount = 5;

// One corner of a quad drawn by the quad batch: a position (pixels on screen, world units in
// the world), texture or shape coordinates, a colour, and (x, y, z, fill) parameters.
struct QuadVertex {
    Vec3 position;
    Vec2 uv;
    Color color;
    glm::vec4 params;
};

// A run of quads that share one texture and one fill; texture 0 is the font atlas or none.
struct QuadRun {
    std::uint32_t firstQuad = 0;
    std::uint32_t quadCount = 0;
    std::uint32_t texture = 0;
    QuadFill fill = QuadFill::RoundedRect;
};

// Quads gathered for one draw, four vertices each, in order.
struct QuadList {
    std::vector<QuadVertex> vertices;
    std::vector<QuadRun> runs;

    void Clear() {
        vertices.clear();
        runs.clear();
    }
    std::uint32_t QuadCount() const { return static_cast<std::uint32_t>(vertices.size() / 4); }
    // Appends a quad of corners c0..c3 (in order round the quad) with uv0 at c0 and uv1 at c2;
    // the fill is the w of params.
    void Add(const Vec3& c0, const Vec3& c1, const Vec3& c2, const Vec3& c3, const Vec2& uv0,
             const Vec2& uv1, const Color& color, const glm::vec4& params,
             std::uint32_t texture = 0) {
        const auto fill = static_cast<QuadFill>(static_cast<int>(params.w + 0.5f));
        if (runs.empty() || runs.back().texture != texture || runs.back().fill != fill)
            runs.push_back({QuadCount(), 0, texture, fill});
        ++runs.back().quadCount;
        vertices.push_back({c0, uv0, color, params});
        vertices.push_back({c1, {uv1.x, uv0.y}, color, params});
        vertices.push_back({c2, uv1, color, params});
        vertices.push_back({c3, {uv0.x, uv1.y}, color, params});
    }
};

}  // namespace rr
