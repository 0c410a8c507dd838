#pragma once

#include "engine/TaggedNodes.h"

namespace rr {

class SceneGraph;
class SceneNode;

// Moves physics bodies. The frame loop calls Step once per fixed step, after
// the fixed-step subscribers.
class PhysicsWorld {
  public:
    explicit PhysicsWorld(SceneGraph& graph);

    // Adds velocity * dt to the world position of the node of every
    // non-kinematic body active in the hierarchy. Allocates nothing once the
    // list of bodies has been as long before.
    void Step(float dt);

  private:
    static bool HasBody(const SceneNode& node);

    TaggedNodes<bool (*)(const SceneNode&)> bodies_;
};

}  // namespace rr
