/*
 * Turns presses on a pointer area into the pressed flag of the input controller, which the panel
 * reads back and does not copy. A press that is let through raises the click event, and the
 * panel's own subscription to that event sets the flag. Stop clears the flag for a release, a
 * second tap, a completed level, a change of mode or a block. ShowLabel then picks its words from
 * the mode and the flag.
 */
#include "ui/UiTrainControlPanel.h"

namespace rr {

void UiTrainControlPanel::Init(IInputController& inputController, ILevelManager* levelManager) {
    input_ = &inputController;
    if (levelManager)
        subscriptions_.Add(levelManager->OnLevelComplete().Subscribe([this] {
            if (tap_)
                Stop();
        }));
    subscriptions_.Add(
        onClick_.Subscribe([&inputController] { inputController.SetIsPressed(true); }));
    if (trigger) {
        trigger->AddEntry(UiPointerEvent::PointerDown, [this] { OnPointerDown(); });
        // Held, a release always stops the train, blocked or not; tapped, only the next tap does.
        trigger->AddEntry(UiPointerEvent::PointerUp, [this] {
            if (!tap_)
                Stop();
        });
    }
    // Pushes the stored value out again, so that a block set before Init shows on the label and
    // the look.
    SetIgnoreClick(ignoreClick_);
    ActivateTutorial(false);
    ShowLabel();
}

void UiTrainControlPanel::OnPointerDown() {
    if (ignoreClick_) {
        onBlockedPress_.Raise();
        return;
    }
    if (tap_ && input_ && input_->IsPressed())
        Stop();
    else
        onClick_.Raise();
    // Comes after the raise, so that the label reads the flag as the click's subscribers left it.
    ShowLabel();
}

void UiTrainControlPanel::Stop() {
    if (input_)
        input_->SetIsPressed(false);
    ShowLabel();
}

void UiTrainControlPanel::BindTapToDrive(Observable<bool>& tapToDrive) {
    subscriptions_.Add(tapToDrive.Subscribe([this](bool tap) {
        // A repeated value must not stop a running train.
        if (tap == tap_)
            return;
        // The mode changes before Stop, whose ShowLabel already needs the new one.
        tap_ = tap;
        Stop();
    }));
}

void UiTrainControlPanel::ShowLabel() {
    if (label) {
        const bool running = input_ && input_->IsPressed();
        label->SetText(!tap_ ? holdText : running ? stopText : tapText);
    }
    if (pointerWord)
        pointerWord->SetText(tap_ ? tapPointerText : holdPointerText);
}

void UiTrainControlPanel::ActivateTutorial(bool val) {
    // With a pointer set, the element is switched through it, which also starts or ends the
    // bobbing.
    if (pointer)
        pointer->SetShown(val);
    else if (tutorialLabel)
        tutorialLabel->SetActive(val);
}

void UiTrainControlPanel::SetIgnoreClick(bool ignoreClick) {
    ignoreClick_ = ignoreClick;
    if (blockedLabel)
        blockedLabel->SetActive(ignoreClick);
    blockedLook.Show(ignoreClick);
    // A tapped train does not run on under a control the tutorial has just blocked.
    if (ignoreClick && tap_)
        Stop();
}

}  // namespace rr
