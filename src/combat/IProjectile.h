#pragma once

#include "platform/Event.h"
#include "platform/Vec.h"

namespace rr {

class IEnemy;
class SceneNode;

// A shot in flight from a cannon's fire point to where its target stood when it was fired.
class IProjectile {
  public:
    virtual ~IProjectile() = default;
    // Raised once when a flight ends at its end point or because the target died.
    virtual Event<IProjectile*>& onCompleteFire() = 0;
    virtual SceneNode* transform() const = 0;
    virtual void Fire(const Vec3& startPose, IEnemy* target, float Damage, float speedMultiply) = 0;
    // Ends a flight at once, with no effect, no damage and no onCompleteFire. The pools call it
    // when a level starts, so that a projectile put back into its queue is no longer flying.
    virtual void EndFlight() = 0;
};

}  // namespace rr
