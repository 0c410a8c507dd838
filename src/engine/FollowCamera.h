#pragma once

#include "platform/IFollowCamera.h"

namespace rr {

// Moves a camera node towards its target's world position plus the offset.
// The camera's rotation is left as set up. Headless there is nothing to draw,
// but the camera node still tracks its target the same way.
class FollowCamera : public IFollowCamera {
  public:
    // damping is the time in seconds over which the camera closes about two
    // thirds of its distance to the goal; 0 puts it on the goal every update.
    FollowCamera(SceneNode& camera, const Vec3& offset, float damping);

    void Follow(SceneNode* target) override;
    SceneNode* Target() const override { return target_; }
    Vec3 Position() const override { return camera_.WorldPosition(); }
    void SetOffset(const Vec3& offset) override { offset_ = offset; }
    const Vec3& Offset() const override { return offset_; }

    // Called once per frame, after the game has moved the target. The target
    // node must stay alive while it is followed.
    void Update(float dt);
    // Puts the camera on its goal at once, as at a level start.
    void Snap();

    SceneNode& Camera() const { return camera_; }

  private:
    SceneNode& camera_;
    SceneNode* target_ = nullptr;
    Vec3 offset_;
    float damping_;
};

}  // namespace rr
