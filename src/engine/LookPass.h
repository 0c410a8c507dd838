#pragma once

#include "engine/SceneGraph.h"
#include "engine/TaggedNodes.h"

namespace rr {

class AnimatorParams;

// The engine's per-frame pass over the shown scene, after the game's updates and before the
// drawing, the same in every front end, headless included: it advances the clocks of particle
// effects and animators and poses the bodies marked with a BodyPoseLook from their animators.
class LookPass {
  public:
    explicit LookPass(SceneGraph& graph);

    void Run(float deltaTime);

  private:
    static void PoseBody(SceneNode& body, const AnimatorParams& animator);
    // Whether the node carries anything the pass advances or poses.
    static bool HasLook(const SceneNode& node);

    TaggedNodes<bool (*)(const SceneNode&)> looks_;
};

}  // namespace rr
