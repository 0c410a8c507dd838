#pragma once

#include <cstdint>
#include <vector>

#include "platform/MeshData.h"

namespace rr {

// The triangles of one material slot: a run of the mesh's index list.
struct SlotRange {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// A mesh whose index list is grouped by material slot, so that each slot can be drawn in its
// own colour. Slot s covers slots[s]; a slot with no triangles has an empty range.
struct SlottedMesh {
    MeshData mesh;
    std::vector<SlotRange> slots;
};

}  // namespace rr
