#pragma once

#include "engine/SceneGraph.h"
#include "engine/TaggedNodes.h"
#include "platform/AnimatorParams.h"
#include "platform/BodyPoseLook.h"
#include "platform/ParticleLook.h"

namespace rr {

// The engine's per-frame pass over the shown scene, after the game's updates and before the
// drawing, the same in every front end, headless included: it advances the clocks of particle
// effects and animators and poses the bodies marked with a BodyPoseLook from their animators.
class LookPass {
  public:
    explicit LookPass(SceneGraph& graph);

    void Run(float deltaTime);

  private:
    static void PoseBody(SceneNode& body, const AnimatorParams& animator);

    TaggedNodes<ParticleLook> particles_;
    TaggedNodes<AnimatorParams> animators_;
    TaggedNodes<BodyPoseLook> bodies_;
};

}  // namespace rr
