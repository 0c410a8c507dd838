#include "tutorial/TutorialStepBase.h"

#include <utility>

namespace rr {

TutorialStepBase::TutorialStepBase(ITutorialAffected& listiner,
                                   std::vector<ITutorialAffected*> ignorebutton)
    : _listiner(listiner), _ignore(std::move(ignorebutton)) {
    _subscriptions.Add(_listiner.OnClick().Subscribe([this] { Complete(); }));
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
    onComplete.Raise();
}

}  // namespace rr
