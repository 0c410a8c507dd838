/*
 * Gives a prop's node a random look and later takes it away. After Remove the prop holds no node,
 * even while a shrink still runs.
 */
#include "scenery/WorldMonoProp.h"

#include "platform/Rotation.h"

namespace rr {

WorldMonoProp::WorldMonoProp(SceneNode* node, ISceneGraph& sceneGraph, ITweenService& tweens,
                             Random& random)
    : node_(node), sceneGraph_(sceneGraph), tweens_(tweens), random_(random) {}

void WorldMonoProp::Place(Int2 index, Vec3 pose) {
    index_ = index;
    // One factor serves all three axes, which keeps the proportions.
    const float s = random_.Range(minScale, maxScale);
    node_->SetLocalScale(Vec3(s, s, s));
    node_->SetWorldRotation(Rotation::Ry(static_cast<float>(random_.Range(-180, 180))));
    node_->SetWorldPosition(pose);
}

void WorldMonoProp::Destroy() {
    if (node_)
        sceneGraph_.Destroy(node_);
    node_ = nullptr;
}

void WorldMonoProp::Remove(bool animated) {
    killTween.Kill(false);
    if (!node_)
        return;
    if (!animated) {
        Destroy();
        return;
    }
    // The callback captures these locals instead of this, so it doesn't read the prop's members
    // when the shrink ends.
    SceneNode* node = node_;
    ISceneGraph* graph = &sceneGraph_;
    // The manager forgets the prop at once; the node lives until its shrink ends.
    killTween = tweens_.ScaleTo(*node, Vec3(0.0f), dissaperTime, Ease::InCirc);
    killTween.OnComplete([graph, node] { graph->Destroy(node); });
    node_ = nullptr;
}

}  // namespace rr
