#pragma once

#include <string>

#include "enemies/EnemyVisualData.h"

namespace rr {

class AnimatorParams;
class MeshLook;
class PhysicsBody;
class Random;
class SceneNode;

// The designer-set members of the zombie template.
struct MonoZombieSettings {
    std::string deadMaterial = "zombie_dead";
    float minBossScale = 1.6f;
    float maxBossScale = 2.0f;
};

// The zombie's scene component: its animator, physics body and body renderer.
class MonoZombie {
  public:
    // The looks are those attached to the template's nodes; any of them may be missing,
    // in which case the writes to it are skipped.
    MonoZombie(SceneNode* node, AnimatorParams* animator, PhysicsBody* rb, MeshLook* mr,
               MonoZombieSettings settings, Random& random);

    // A boss takes a random scale from the boss range and ignores the wave's scale.
    void SetData(const EnemyVisualData& visualData, float walkAnim, bool isBoss);
    // Left to the death animation to call; the game's code does not.
    void OnDie();

    SceneNode* Node() const { return node_; }

    AnimatorParams* animator;
    PhysicsBody* rb;
    MeshLook* mr;
    std::string deadMaterial;
    float minBossScale;
    float maxBossScale;

  private:
    SceneNode* node_;
    Random& random_;
};

}  // namespace rr
