/*
 * Wires one control and its blocked neighbours to a step that is switched on and off. The
 * subscriptions last as long as the step, so the active flag decides whether a press counts.
 */
#include "tutorial/TutorialStepBase.h"

#include <utility>

namespace rr {

TutorialStepBase::TutorialStepBase(ITutorialAffected& listiner,
                                   std::vector<ITutorialAffected*> ignorebutton,
                                   std::function<void()> hint)
    : _listiner(listiner), _ignore(std::move(ignorebutton)), _hint(std::move(hint)) {
    // Presses arrive here even before the step's turn, and Complete drops them.
    _subscriptions.Add(_listiner.OnClick().Subscribe([this] { Complete(); }));
    for (ITutorialAffected* blocked : _ignore) {
        if (blocked == nullptr) {
            continue;
        }
        _subscriptions.Add(blocked->OnBlockedPress().Subscribe([this] {
            // Several steps may listen to the same blocked control, so only the active one may
            // answer with its hint.
            if (isActive && _hint) {
                _hint();
            }
        }));
    }
}

void TutorialStepBase::Activate() {
    isActive = true;
    _listiner.ActivateTutorial(true);
    for (ITutorialAffected* blocked : _ignore) {
        if (blocked != nullptr) {
            blocked->SetIgnoreClick(true);
        }
    }
}

void TutorialStepBase::Complete() {
    if (!isActive) {
        return;
    }
    _listiner.ActivateTutorial(false);
    for (ITutorialAffected* blocked : _ignore) {
        if (blocked != nullptr) {
            blocked->SetIgnoreClick(false);
        }
    }
    isActive = false;
    // Raised last, because the listener may activate the next step inside this call. Releasing the
    // controls afterwards would undo the blocks that step has just set on controls found in both
    // lists.
    onComplete.Raise();
}

}  // namespace rr
