/*
 * At Start, takes the holder's own mesh and writes smoothed normals into its colours; without a
 * holder or a mesh, nothing happens.
 */
#include "scenery/MeshFilterNormalsFix.h"

#include "platform/MeshHolder.h"
#include "platform/SceneNode.h"
#include "scenery/NormalSmoothing.h"

namespace rr {

MeshFilterNormalsFix::MeshFilterNormalsFix(SceneNode& node)
    : filterTarget(node.Get<MeshHolder>()) {}

void MeshFilterNormalsFix::Start() {
    if (filterTarget == nullptr) {
        return;
    }
    if (MeshData* mesh = filterTarget->OwnMesh()) {
        WriteSmoothedNormalColors(*mesh);
    }
}

}  // namespace rr
