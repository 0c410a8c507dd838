#include "ui/CaptureFlagMono.h"

#include "platform/ITweenService.h"
#include "platform/SceneNode.h"

namespace rr {

CaptureFlagMono::CaptureFlagMono(SceneNode& node, ITweenService& tweens)
    : node_(&node), tweens_(tweens) {}

// A reused flag may carry the scale of a pop-up that was stopped half-way (or at its very
// start, at scale 0), so a flag placed without animation is put back to its full size, and a
// pop-up still running from an earlier use is stopped before a new one starts.
void CaptureFlagMono::Place(const Vec3& pose, bool animated) {
    animTween_.Kill();
    node_->SetWorldPosition(pose);
    if (animated) {
        animTween_ =
            tweens_.ScaleFromTo(*node_, Vec3(0.0f), Vec3(1.0f), kPopUpDuration, TweenEase());
    } else {
        node_->SetLocalScale(Vec3(1.0f));
    }
}

void CaptureFlagMono::OnRemove() {
    animTween_.Kill();
}

}  // namespace rr
