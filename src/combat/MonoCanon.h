#pragma once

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
