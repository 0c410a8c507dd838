#pragma once

#include "engine/SceneGraph.h"
#include "platform/SceneNode.h"

namespace rr {

// The windowed game's per-frame pass over the shown scene, between the game's updates and the
// drawing: it advances the clocks of particle effects and animators, poses every zombie's body
// from its animator (a walking bob, an attacking lean, a fall once it has died and gone back to
// its pool), and lays the rail pieces' pictures flat on the ground.
class LookAnimator {
  public:
    explicit LookAnimator(SceneGraph& graph) : graph_(graph) {}

    void Update(float deltaTime);

  private:
    void Visit(SceneNode& node, float deltaTime);
    void PoseZombie(SceneNode& zombie, class AnimatorParams& animator) const;

    SceneGraph& graph_;
    float time_ = 0.0f;
};

}  // namespace rr
