#pragma once

#include "platform/ITime.h"
#include "platform/IUpdateStreams.h"
#include "platform/SceneNode.h"
#include "platform/Subscription.h"

namespace rr {

// Spins a decorative object about the vertical axis through the point where it
// stood when it was made.
class Rotator {
  public:
    Rotator(SceneNode& node, IUpdateStreams& streams, ITime& time);
    Rotator(const Rotator&) = delete;
    Rotator& operator=(const Rotator&) = delete;

    // One frame's turn.
    void Update();

    Vec3 pivot{0.0f, 0.0f, 0.0f};
    // Degrees per second.
    float speed = 20.0f;

  private:
    SceneNode& node_;
    ITime& time_;
    SubscriptionBag subscriptions_;
};

}  // namespace rr
