#include "scenery/WorldMonoProp.h"

#include "platform/Rotation.h"

namespace rr {

WorldMonoProp::WorldMonoProp(PropNodePool& nodes, ITweenService& tweens, Random& random)
    : nodes_(nodes), tweens_(tweens), random_(random) {}

void WorldMonoProp::Place(SceneNode* node, Int2 index, Vec3 pose) {
    node_ = node;
    index_ = index;
    const float s = random_.Range(minScale, maxScale);
    node_->SetLocalScale(Vec3(s, s, s));
    node_->SetWorldRotation(Rotation::Ry(static_cast<float>(random_.Range(-180, 180))));
    node_->SetWorldPosition(pose);
}

void WorldMonoProp::Remove(bool animated) {
    killTween.Kill(false);
    if (!node_)
        return;
    SceneNode* node = node_;
    node_ = nullptr;
    if (!animated) {
        nodes_.Give(node);
        return;
    }
    PropNodePool* pool = &nodes_;
    // The manager forgets the prop at once; the node stays in the scene until its shrink ends.
    killTween = tweens_.ScaleTo(*node, Vec3(0.0f), disappearTime, Ease::InCirc);
    killTween.OnComplete([pool, node] { pool->Give(node); });
}

}  // namespace rr
