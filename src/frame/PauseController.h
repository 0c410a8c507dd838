#pragma once

#include "platform/Event.h"
#include "platform/IApplication.h"
#include "platform/ITimeScale.h"
#include "platform/Subscription.h"

namespace rr {

// Stands the game still and lets it go on. Paused, game time stops (the train, the zombies,
// the shots and every tween stand where they are) and the play gate is shut, so nothing
// moves that would move without time. A focus loss or the application going to the
// background pauses, so the game comes back paused; the back key and Escape pause and
// resume.
class PauseController {
  public:
    PauseController(IApplication& application, ITimeScale& timeScale);
    PauseController(const PauseController&) = delete;
    PauseController& operator=(const PauseController&) = delete;

    // True while paused; hands its value to each new subscriber.
    Observable<bool>& IsPaused() { return paused_; }

    void Pause();
    void Resume();
    // The back key: pauses a running game and resumes a paused one.
    void Back();

  private:
    ITimeScale& timeScale_;
    Observable<bool> paused_{false};
    SubscriptionBag subscriptions_;
};

}  // namespace rr
