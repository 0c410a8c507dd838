#pragma once

#include <memory>

#include "combat/CombatSettings.h"

namespace rr {

class AnimatorParams;
class ParticleLook;
class SceneNode;

// The scene parts of a cannon, from the carriage art: the base node (facing the way of its
// carriage), the turning barrel, the point shots leave from, the muzzle effect and the animator.
class MonoCanon {
  public:
    explicit MonoCanon(SceneNode& node) : _node(&node) {}
    MonoCanon(const MonoCanon&) = delete;
    MonoCanon& operator=(const MonoCanon&) = delete;

    // The cannon on parts the carriage art already holds: the animator goes on the base node
    // and the muzzle effect on the fire point (on the base node when there is none).
    static std::unique_ptr<MonoCanon> Build(SceneNode& base, SceneNode* barrel,
                                            SceneNode* firePoint,
                                            const CanonLookSettings& settings = {});

    SceneNode* transform() const { return _node; }

    // Plays the animation state "Fire" from its start and the muzzle effect.
    void OnFire();

    SceneNode* firePoint = nullptr;
    // The barrel's node, which turns towards the target.
    SceneNode* Canon = nullptr;
    ParticleLook* firePs = nullptr;
    AnimatorParams* anim = nullptr;

  private:
    SceneNode* _node;
};

}  // namespace rr
