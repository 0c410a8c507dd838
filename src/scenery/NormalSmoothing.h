#pragma once

#include "platform/MeshData.h"

namespace rr {

// Writes into the mesh's vertex colours, for every vertex, the normalised sum of the normals of
// all vertices at exactly its position, as (nx, ny, nz, 1); a sum shorter than 0.00001 gives
// (0, 0, 0, 1). A vertex without a normal adds nothing to its sum.
void WriteSmoothedNormalColors(MeshData& mesh);

}  // namespace rr
