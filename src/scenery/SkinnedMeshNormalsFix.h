#pragma once

namespace rr {

class SceneNode;
class SkinnedMeshHolder;

// Stores smoothed normals in the vertex colours of a skinned mesh. It works on a new copy of
// the shared mesh and gives the copy to its object, so other objects keep the original.
class SkinnedMeshNormalsFix {
  public:
    // Finds the skinned mesh on the node.
    explicit SkinnedMeshNormalsFix(SceneNode& node);

    // Runs once at scene start.
    void Start();

    SkinnedMeshHolder* skinnedTarget;
};

}  // namespace rr
