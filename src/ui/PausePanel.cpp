/*
 * Ties the pause panel's controls to the pause controller and the game settings. A press only
 * changes the state, and the panel and the switches' labels follow from subscriptions to that
 * state, so a change made elsewhere reaches them too. Buttons are tested for null once, in Init,
 * and have to be assigned before it, while texts and the fade group are tested at each use.
 */
#include "ui/PausePanel.h"

#include "ui/CanvasGroupHelper.h"

namespace rr {

void PausePanel::Init(PauseController& pauseController, GameSettings& settings) {
    subscriptions_.Add(pauseController.IsPaused().Subscribe([this](bool paused) { Show(paused); }));
    // The handlers hold the controller and the settings by reference, so both must outlive the
    // subscriptions kept here.
    if (pauseButton)
        subscriptions_.Add(
            pauseButton->OnPress().Subscribe([&pauseController] { pauseController.Pause(); }));
    if (resumeButton)
        subscriptions_.Add(
            resumeButton->OnPress().Subscribe([&pauseController] { pauseController.Resume(); }));
    // The value is read at the press, not at Init, so each press flips the current state: on
    // becomes off, and the next press turns it on again.
    if (soundButton)
        subscriptions_.Add(soundButton->OnPress().Subscribe(
            [&settings] { settings.SetSound(!settings.SoundOn().Value()); }));
    if (vibrationButton)
        subscriptions_.Add(vibrationButton->OnPress().Subscribe(
            [&settings] { settings.SetVibration(!settings.VibrationOn().Value()); }));
    if (motionButton)
        subscriptions_.Add(motionButton->OnPress().Subscribe(
            [&settings] { settings.SetReducedMotion(!settings.ReducedMotion().Value()); }));
    subscriptions_.Add(settings.ReducedMotion().Subscribe([this](bool reduced) {
        // True means less motion, so it picks the reduced label.
        if (motionText)
            motionText->SetText(reduced ? motionReducedText : motionFullText);
    }));
    if (driveButton)
        subscriptions_.Add(driveButton->OnPress().Subscribe(
            [&settings] { settings.SetTapToDrive(!settings.TapToDrive().Value()); }));
    subscriptions_.Add(settings.TapToDrive().Subscribe([this](bool tap) {
        if (driveText)
            driveText->SetText(tap ? driveTapText : driveHoldText);
    }));
    if (textSizeButton)
        subscriptions_.Add(textSizeButton->OnPress().Subscribe(
            [&settings] { settings.SetLargeText(!settings.LargeText().Value()); }));
    subscriptions_.Add(settings.LargeText().Subscribe([this](bool large) {
        if (textSizeText)
            textSizeText->SetText(large ? textLargeText : textNormalText);
    }));
    subscriptions_.Add(settings.SoundOn().Subscribe([this](bool on) {
        if (soundText)
            soundText->SetText(on ? soundOnText : soundOffText);
    }));
    subscriptions_.Add(settings.VibrationOn().Subscribe([this](bool on) {
        if (vibrationText)
            vibrationText->SetText(on ? vibrationOnText : vibrationOffText);
    }));
}

// The text stays until the next call, as nothing here clears it.
void PausePanel::ShowTransfer(const std::string& text) {
    if (transferText)
        transferText->SetText(text);
}

void PausePanel::Show(bool val) {
    if (cg)
        CanvasGroupHelper::Show(*cg, val);
}

}  // namespace rr
