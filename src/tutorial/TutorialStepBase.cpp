/*
 * Starting the step marks its control and blocks the others; a press on that control undoes both
 * and reports completion. The handlers are subscribed once, at construction, so the active flag
 * decides whether they act.
 */
#include "tutorial/TutorialStepBase.h"

#include <utility>

namespace rr {

TutorialStepBase::TutorialStepBase(ITutorialAffected& listener,
                                   std::vector<ITutorialAffected*> ignoreButton,
                                   std::function<void()> hint)
    : listener_(listener), ignore_(std::move(ignoreButton)), hint_(std::move(hint)) {
    subscriptions_.Add(listener_.OnClick().Subscribe([this] { Complete(); }));
    for (ITutorialAffected* blocked : ignore_) {
        if (blocked == nullptr) {
            continue;
        }
        subscriptions_.Add(blocked->OnBlockedPress().Subscribe([this] {
            // Steps can share blocked controls, so only the active one may answer with its hint.
            if (isActive_ && hint_) {
                hint_();
            }
        }));
    }
}

void TutorialStepBase::Activate() {
    isActive_ = true;
    listener_.ActivateTutorial(true);
    for (ITutorialAffected* blocked : ignore_) {
        if (blocked != nullptr) {
            blocked->SetIgnoreClick(true);
        }
    }
}

void TutorialStepBase::Complete() {
    if (!isActive_) {
        return;
    }
    listener_.ActivateTutorial(false);
    for (ITutorialAffected* blocked : ignore_) {
        if (blocked != nullptr) {
            blocked->SetIgnoreClick(false);
        }
    }
    isActive_ = false;
    // Raised last because the subscriber may start the next step at once; unblocking after that
    // would release controls the next step has just blocked.
    onComplete_.Raise();
}

}  // namespace rr
