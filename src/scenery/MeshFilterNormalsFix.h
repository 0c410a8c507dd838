#pragma once

namespace rr {

class MeshHolder;
class SceneNode;

// Stores smoothed normals in the vertex colours of a static mesh, so that a hard-edged model
// can still be lit smoothly. It works on the object's private copy of its mesh.
class MeshFilterNormalsFix {
  public:
    // Finds the mesh holder on the node.
    explicit MeshFilterNormalsFix(SceneNode& node);

    // Runs once at scene start.
    void Start();

    MeshHolder* filterTarget;
};

}  // namespace rr
