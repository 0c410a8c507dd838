#pragma once

#include "platform/SceneNode.h"

namespace rr {

// Tells the follow camera which node to follow.
class ICameraController {
  public:
    virtual ~ICameraController() = default;
    // The camera follows target; the default target is kept.
    virtual void SetTarget(SceneNode* target) = 0;
    // The camera follows the default target again.
    virtual void ResetTarget() = 0;
};

}  // namespace rr
