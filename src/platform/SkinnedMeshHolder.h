#pragma once

#include <memory>
#include <utility>

#include "platform/MeshData.h"
#include "platform/NodeComponent.h"

namespace rr {

// The skinned (animated) mesh of an object, drawn under the control of its
// AnimatorParams. Replacing sharedMesh with a copy leaves the old mesh, and
// every other object using it, untouched.
class SkinnedMeshHolder : public NodeComponent {
  public:
    SkinnedMeshHolder() = default;
    explicit SkinnedMeshHolder(MeshDataPtr mesh) : sharedMesh(std::move(mesh)) {}

    MeshDataPtr sharedMesh;
};

}  // namespace rr
