#pragma once

#include <functional>

#include "platform/Subscription.h"

namespace rr {

// The application's life cycle as the game hears it, on the main thread between frames.
class IApplication {
  public:
    virtual ~IApplication() = default;
    // Frames per second the platform aims for.
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual int TargetFrameRate() const = 0;
    // The application gained (true) or lost (false) the input focus.
    virtual Subscription SubscribeFocusChanged(std::function<void(bool hasFocus)> handler) = 0;
    // The application was paused (true), as a phone does when it goes to the background, or
    // resumed (false).
    virtual Subscription SubscribePaused(std::function<void(bool pauseStatus)> handler) = 0;
    // The application is about to end.
    virtual Subscription SubscribeQuitting(std::function<void()> handler) = 0;
    // The player asked to go back: Escape on a desktop, the back key on a phone.
    virtual Subscription SubscribeBack(std::function<void()> handler) = 0;
};

}  // namespace rr
