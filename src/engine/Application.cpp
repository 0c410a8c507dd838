/*
 * Passes the frame loop's focus, pause, quit and back events on through events of its own, so
 * subscribers need not know the loop.
 */
#include "engine/Application.h"

namespace rr {

Application::Application(FrameLoop& frameLoop) {
    // The handlers keep a pointer to this object, so it must stay in place while they are
    // subscribed.
    subscriptions_.Add(frameLoop.OnFocusChanged().Subscribe(
        [this](bool hasFocus) { focusChanged_.Raise(hasFocus); }));
    subscriptions_.Add(
        frameLoop.OnPaused().Subscribe([this](bool pauseStatus) { paused_.Raise(pauseStatus); }));
    subscriptions_.Add(frameLoop.OnQuitting().Subscribe([this] { quitting_.Raise(); }));
    subscriptions_.Add(frameLoop.OnBack().Subscribe([this] { back_.Raise(); }));
}

// The current focus is not reported on subscribing; the handler hears later changes.
Subscription Application::SubscribeFocusChanged(std::function<void(bool hasFocus)> handler) {
    return focusChanged_.Subscribe(std::move(handler));
}

Subscription Application::SubscribePaused(std::function<void(bool pauseStatus)> handler) {
    return paused_.Subscribe(std::move(handler));
}

Subscription Application::SubscribeBack(std::function<void()> handler) {
    return back_.Subscribe(std::move(handler));
}

Subscription Application::SubscribeQuitting(std::function<void()> handler) {
    return quitting_.Subscribe(std::move(handler));
}

}  // namespace rr
