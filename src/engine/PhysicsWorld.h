#pragma once

#include "engine/TaggedNodes.h"
#include "platform/PhysicsBody.h"

namespace rr {

class SceneGraph;
class SceneNode;

// Moves physics bodies. The frame loop calls Step once per fixed step, after
// the fixed-step subscribers.
class PhysicsWorld {
  public:
    explicit PhysicsWorld(SceneGraph& graph);

    // Adds velocity * dt to the world position of the node of every
    // non-kinematic body active in the hierarchy. Allocates nothing.
    void Step(float dt);

  private:
    TaggedNodes<PhysicsBody> bodies_;
};

}  // namespace rr
