#pragma once

#include "platform/Event.h"
#include "platform/IApplication.h"
#include "platform/ILog.h"
#include "platform/Subscription.h"

namespace rr {

// Turns a focus loss, a pause or the quitting of the application into one event, OnFocus,
// on which the game saves. It reports only while listening, which the level manager
// switches off while a level is being built.
class GameFocusController {
  public:
    GameFocusController(IApplication& application, ILog& log);
    GameFocusController(const GameFocusController&) = delete;
    GameFocusController& operator=(const GameFocusController&) = delete;

    Event<>& OnFocus() { return onFocus_; }

    void StartListening(bool isListening) { isListening_ = isListening; }
    bool IsListening() const { return isListening_; }

    // The platform's callbacks; the constructor subscribes them to the application.
    void OnApplicationFocus(bool hasFocus);
    void OnApplicationPause(bool pauseStatus);
    void OnApplicationQuit();

  private:
    ILog& log_;
    Event<> onFocus_;
    bool isListening_ = false;
    SubscriptionBag subscriptions_;
};

}  // namespace rr
