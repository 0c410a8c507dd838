#pragma once

#include "engine/FrameLoop.h"
#include "platform/Event.h"
#include "platform/IApplication.h"

namespace rr {

// The application's life cycle, fed by the platform events the frame loop delivers at the
// start of a frame.
class Application final : public IApplication {
  public:
    // What the platform aims for until the game says otherwise.
    static constexpr int kDefaultFrameRate = 60;

    explicit Application(FrameLoop& frameLoop);

    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate_ = framesPerSecond; }
    int TargetFrameRate() const override { return targetFrameRate_; }
    Subscription SubscribeFocusChanged(std::function<void(bool hasFocus)> handler) override;
    Subscription SubscribePaused(std::function<void(bool pauseStatus)> handler) override;
    Subscription SubscribeQuitting(std::function<void()> handler) override;
    Subscription SubscribeBack(std::function<void()> handler) override;

  private:
    int targetFrameRate_ = kDefaultFrameRate;
    Event<bool> focusChanged_;
    Event<bool> paused_;
    Event<> quitting_;
    Event<> back_;
    SubscriptionBag subscriptions_;
};

}  // namespace rr
