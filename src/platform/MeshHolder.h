#pragma once

#include <memory>

#include "platform/MeshData.h"
#include "platform/NodeComponent.h"

namespace rr {

// Holds the static mesh of an object. When present, the renderer draws its
// mesh in place of the one named by the object's MeshLook.
class MeshHolder : public NodeComponent {
  public:
    MeshHolder() = default;
    explicit MeshHolder(MeshDataPtr mesh) : sharedMesh(std::move(mesh)) {}

    // The mesh as loaded, possibly shared with other objects.
    MeshDataPtr sharedMesh;

    // The object's private copy of its mesh, made from sharedMesh on the first
    // call and drawn from then on; writes to it change this object only.
    // Nullptr when there is no mesh at all.
    MeshData* OwnMesh() {
        if (!ownMesh_ && sharedMesh)
            ownMesh_ = std::make_shared<MeshData>(*sharedMesh);
        return ownMesh_.get();
    }
    bool HasOwnMesh() const { return ownMesh_ != nullptr; }

    // What the renderer draws: the private copy if one was taken, else the shared mesh.
    const MeshData* DrawnMesh() const { return ownMesh_ ? ownMesh_.get() : sharedMesh.get(); }

  private:
    MeshDataPtr ownMesh_;
};

}  // namespace rr
