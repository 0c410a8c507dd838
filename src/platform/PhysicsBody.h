#pragma once

#include "platform/NodeComponent.h"
#include "platform/Vec.h"

namespace rr {

// A physics body: the engine moves a non-kinematic body's node by its
// velocity every fixed step. A kinematic body is moved only by the game.
class PhysicsBody : public NodeComponent {
  public:
    PhysicsBody() = default;
    explicit PhysicsBody(bool kinematic) : isKinematic(kinematic) {}

    // World units per second, in world space.
    Vec3 velocity{0.0f, 0.0f, 0.0f};
    bool isKinematic = false;
};

}  // namespace rr
