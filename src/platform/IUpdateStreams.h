#pragma once

#include <functional>

#include "platform/Subscription.h"

namespace rr {

// The update streams of one frame, in the order the engine runs them:
// FixedStep (zero or more times per frame, before physics integrates), Frame
// (the game's frame loop), Component (scene components), then the tweens, then Late.
enum class UpdateStream { FixedStep, Frame, Component, Late };

class IUpdateStreams {
  public:
    virtual ~IUpdateStreams() = default;
    // Subscribers of one stream run in subscription order.
    virtual Subscription Subscribe(UpdateStream stream, std::function<void()> fn) = 0;
};

}  // namespace rr
