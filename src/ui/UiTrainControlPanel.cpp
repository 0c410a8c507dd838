#include "ui/UiTrainControlPanel.h"

namespace rr {

void UiTrainControlPanel::Init(IInputController& inputController) {
    subscriptions_.Add(
        onClick_.Subscribe([&inputController] { inputController.SetIsPressed(true); }));
    if (trigger) {
        trigger->AddEntry(UiPointerEvent::PointerDown, [this] {
            if (!ignoreClick_)
                onClick_.Raise();
            else
                onBlockedPress_.Raise();
        });
        // A release always stops the train, blocked or not.
        trigger->AddEntry(UiPointerEvent::PointerUp,
                          [&inputController] { inputController.SetIsPressed(false); });
    }
    SetIgnoreClick(ignoreClick_);
    ActivateTutorial(false);
}

void UiTrainControlPanel::ActivateTutorial(bool val) {
    if (pointer)
        pointer->SetShown(val);
    else if (tutorialLabe)
        tutorialLabe->SetActive(val);
}

void UiTrainControlPanel::SetIgnoreClick(bool ignoreClick) {
    ignoreClick_ = ignoreClick;
    if (blockedLabel)
        blockedLabel->SetActive(ignoreClick);
    blockedLook.Show(ignoreClick);
}

}  // namespace rr
