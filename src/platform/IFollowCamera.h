#pragma once

#include "platform/SceneNode.h"
#include "platform/Vec.h"

namespace rr {

// A camera that follows a scene node at an offset. Its damping and offset are
// set up with the camera; the game only says which node to follow.
class IFollowCamera {
  public:
    virtual ~IFollowCamera() = default;
    // Nullptr stops following; the camera stays where it is.
    virtual void Follow(SceneNode* target) = 0;
    virtual SceneNode* Target() const = 0;
    // Where the camera is now, which lags behind its goal while it moves.
    virtual Vec3 Position() const = 0;
    virtual void SetOffset(const Vec3& offset) = 0;
    virtual const Vec3& Offset() const = 0;
};

}  // namespace rr
