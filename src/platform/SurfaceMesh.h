#pragma once

#include <cstdint>
#include <vector>

#include "platform/Vec.h"

namespace rr {

// A flat surface the renderer draws as it is: world-space vertices and the
// triangles between them, three indices each. Every triangle's normal
// (b - a) x (c - a) points up (+y). The buffers keep their capacity between
// rebuilds, and revision grows by one on every rebuild so a renderer knows
// when to upload them again.
struct SurfaceMesh {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
    std::uint64_t revision = 0;

    std::size_t TriangleCount() const { return indices.size() / 3; }
};

}  // namespace rr
