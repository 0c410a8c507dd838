#pragma once

#include <memory>

#include "combat/CombatSettings.h"

namespace rr {

class AnimatorParams;
class ParticleLook;
class SceneNode;

// The scene parts of a cannon, from the carriage art: the base node (facing the way of its
// carriage), the turning barrel, the point shots leave from, the muzzle effect and the animator.
class MonoCannon {
  public:
    explicit MonoCannon(SceneNode& node) : node_(&node) {}
    MonoCannon(const MonoCannon&) = delete;
    MonoCannon& operator=(const MonoCannon&) = delete;

    // The cannon on parts the carriage art already holds: the animator goes on the base node
    // and the muzzle effect on the fire point (on the base node when there is none).
    static std::unique_ptr<MonoCannon> Build(SceneNode& base, SceneNode* barrel,
                                             SceneNode* firePoint,
                                             const CannonLookSettings& settings = {});

    SceneNode* transform() const { return node_; }

    // Plays the animation state "Fire" from its start and the muzzle effect.
    void OnFire();

    SceneNode* firePoint = nullptr;
    // The barrel's node, which turns towards the target.
    SceneNode* cannon = nullptr;
    ParticleLook* firePs = nullptr;
    AnimatorParams* anim = nullptr;

  private:
    SceneNode* node_;
};

}  // namespace rr
