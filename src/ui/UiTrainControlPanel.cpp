#include "ui/UiTrainControlPanel.h"

namespace rr {

void UiTrainControlPanel::Init(IInputController& inputController) {
    subscriptions_.Add(
        onClick_.Subscribe([&inputController] { inputController.SetIsPressed(true); }));
    if (trigger) {
        trigger->AddEntry(UiPointerEvent::PointerDown, [this] {
            if (!ignoreClick_)
                onClick_.Raise();
        });
        // A release always stops the train, blocked or not.
        trigger->AddEntry(UiPointerEvent::PointerUp,
                          [&inputController] { inputController.SetIsPressed(false); });
    }
    ActivateTutorial(false);
}

void UiTrainControlPanel::ActivateTutorial(bool val) {
    if (tutorialLabe)
        tutorialLabe->SetActive(val);
}

}  // namespace rr
