/*
 * Turns focus, pause and back-key notifications into Pause and Resume, which set the time scale
 * and the observable flag together.
 */
#include "frame/PauseController.h"

namespace rr {

PauseController::PauseController(IApplication& application, ITimeScale& timeScale)
    : timeScale_(timeScale) {
    subscriptions_.Add(application.SubscribeFocusChanged([this](bool hasFocus) {
        if (!hasFocus)
            Pause();
    }));
    subscriptions_.Add(application.SubscribePaused([this](bool pauseStatus) {
        if (pauseStatus)
            Pause();
    }));
    subscriptions_.Add(application.SubscribeBack([this] { Back(); }));
}

void PauseController::Pause() {
    timeScale_.SetTimeScale(0.0f);
    paused_.Set(true);
}

void PauseController::Resume() {
    // Resuming sets full speed, whatever the scale was before the pause, so a slowed game does not
    // come back slowed.
    timeScale_.SetTimeScale(1.0f);
    paused_.Set(false);
}

void PauseController::Back() {
    if (paused_.Value())
        Resume();
    else
        Pause();
}

}  // namespace rr
