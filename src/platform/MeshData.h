#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Color.h"
#include "platform/Vec.h"

namespace rr {

// A mesh's vertex arrays, one entry per vertex in each (colours may be empty
// until something fills them), and its triangle list.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Color> colors;
    std::vector<uint32_t> indices;
};

// Meshes are shared between objects until one takes its own copy.
using MeshDataPtr = std::shared_ptr<MeshData>;

}  // namespace rr
