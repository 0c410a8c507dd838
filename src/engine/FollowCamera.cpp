/*
 * Eases a camera node towards its target's position plus an offset, or places it there outright;
 * without a target the camera stays put.
 */
#include "engine/FollowCamera.h"

#include <cmath>

namespace rr {

FollowCamera::FollowCamera(SceneNode& camera, const Vec3& offset, float damping)
    : camera_(camera), offset_(offset), damping_(damping) {}

void FollowCamera::Follow(SceneNode* target) {
    target_ = target;
}

void FollowCamera::Update(float dt) {
    if (target_ == nullptr)
        return;
    const Vec3 goal = target_->WorldPosition() + offset_;
    if (damping_ <= 0.0f) {
        camera_.SetWorldPosition(goal);
        return;
    }
    // Exponential approach: the same total motion however the time is sliced into frames.
    const float t = 1.0f - std::exp(-dt / damping_);
    // With dt equal to damping_, t is about 0.63, leaving 0.37 of the gap.
    const Vec3 from = camera_.WorldPosition();
    camera_.SetWorldPosition(from + (goal - from) * t);
}

void FollowCamera::Snap() {
    if (target_ == nullptr)
        return;
    camera_.SetWorldPosition(target_->WorldPosition() + offset_);
}

}  // namespace rr
