#pragma once

#include "platform/Tween.h"
#include "platform/Vec.h"

namespace rr {

class ITweenService;
class SceneNode;

// A flag on a cell that waits to be captured or on a planned rail; it can pop up.
class CaptureFlagMono {
  public:
    static constexpr float kPopUpDuration = 0.3f;

    CaptureFlagMono(SceneNode& node, ITweenService& tweens);
    CaptureFlagMono(const CaptureFlagMono&) = delete;
    CaptureFlagMono& operator=(const CaptureFlagMono&) = delete;

    // Puts the flag at pose; animated, it grows from nothing to full size.
    void Place(const Vec3& pose, bool animated);
    // Stops a running pop-up where it stands.
    void OnRemove();

    SceneNode* transform() const { return node_; }
    const Tween& AnimTween() const { return animTween_; }

  private:
    SceneNode* node_;
    ITweenService& tweens_;
    Tween animTween_;
};

}  // namespace rr
