#pragma once

#include <functional>

#include "platform/SceneNode.h"
#include "platform/Tween.h"
#include "platform/TweenEase.h"
#include "platform/TweenSequence.h"
#include "platform/Vec.h"

namespace rr {

// Tweens of scale and of any float value. A tween runs from the update after it was made,
// once per frame after the scene components, and disposes of itself when finished. Tweens
// may be started and killed from anywhere, completion callbacks included. A node's tweens
// stop by themselves when the node is destroyed.
class ITweenService {
  public:
    virtual ~ITweenService() = default;

    // Tweens the node's local scale from what it is when the tween starts to `to`.
    virtual Tween ScaleTo(SceneNode& node, const Vec3& to, float duration,
                          const TweenEase& ease) = 0;

    // Sets the node's local scale to `from` at once, then tweens it to `to`.
    virtual Tween ScaleFromTo(SceneNode& node, const Vec3& from, const Vec3& to, float duration,
                              const TweenEase& ease) = 0;

    // Calls setter with `from` at once, then with the tweened value every frame up to `to`;
    // an opacity fade hands the group's opacity setter.
    virtual Tween FloatFromTo(std::function<void(float)> setter, float from, float to,
                              float duration, const TweenEase& ease) = 0;

    // An empty sequence, to be filled with Append and Join before the next update.
    virtual TweenSequence CreateSequence() = 0;
};

}  // namespace rr
