/*
 * Looks up the mesh holder at construction and swaps its mesh in Start, which does nothing without
 * a mesh.
 */
#include "scenery/SkinnedMeshNormalsFix.h"

#include <memory>
#include <utility>

#include "platform/SceneNode.h"
#include "platform/SkinnedMeshHolder.h"
#include "scenery/NormalSmoothing.h"

namespace rr {

SkinnedMeshNormalsFix::SkinnedMeshNormalsFix(SceneNode& node)
    : skinnedTarget(node.Get<SkinnedMeshHolder>()) {}

void SkinnedMeshNormalsFix::Start() {
    if (skinnedTarget == nullptr || !skinnedTarget->sharedMesh) {
        return;
    }
    // The copy is finished before it replaces sharedMesh, so the original's data stays unchanged.
    auto copy = std::make_shared<MeshData>(*skinnedTarget->sharedMesh);
    WriteSmoothedNormalColors(*copy);
    skinnedTarget->sharedMesh = std::move(copy);
}

}  // namespace rr
