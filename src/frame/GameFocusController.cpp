#include "frame/GameFocusController.h"

namespace rr {

GameFocusController::GameFocusController(IApplication& application, ILog& log) : log_(log) {
    subscriptions_.Add(
        application.SubscribeFocusChanged([this](bool hasFocus) { OnApplicationFocus(hasFocus); }));
    subscriptions_.Add(
        application.SubscribePaused([this](bool pauseStatus) { OnApplicationPause(pauseStatus); }));
    subscriptions_.Add(application.SubscribeQuitting([this] { OnApplicationQuit(); }));
}

void GameFocusController::OnApplicationFocus(bool hasFocus) {
    if (isListening_ && !hasFocus)
        onFocus_.Raise();
}

void GameFocusController::OnApplicationPause(bool pauseStatus) {
    if (isListening_ && pauseStatus)
        onFocus_.Raise();
}

void GameFocusController::OnApplicationQuit() {
    if (!isListening_)
        return;
    log_.Error("ON FOCUS CLOSE");
    onFocus_.Raise();
    // The zombies on the field are snapshotted after each save, for the next one to
    // write. Nothing follows a quit, so a second report writes that snapshot;
    // otherwise the zombies walking when the game was closed would not come back.
    onFocus_.Raise();
}

}  // namespace rr
