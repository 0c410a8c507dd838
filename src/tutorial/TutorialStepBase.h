#pragma once

#include <functional>
#include <vector>

#include "platform/Subscription.h"
#include "tutorial/ITutorialStep.h"
#include "ui/ITutorialAffected.h"

namespace rr {

// A step that shows the pointer of one control, blocks the others while it is active and
// completes on the next press of its control. The control's own press handler was subscribed
// first, so the press takes effect before the step completes. A press on a blocked control
// while the step is active calls the hint, which says what to press instead.
class TutorialStepBase : public ITutorialStep {
  public:
    TutorialStepBase(ITutorialAffected& listener, std::vector<ITutorialAffected*> ignoreButton,
                     std::function<void()> hint = {});
    TutorialStepBase(const TutorialStepBase&) = delete;
    TutorialStepBase& operator=(const TutorialStepBase&) = delete;

    void Activate() override;
    // Ignored unless the step is active.
    void Complete() override;
    Event<>& OnComplete() override { return onComplete_; }

    bool IsActive() const { return isActive_; }

  private:
    ITutorialAffected& listener_;
    std::vector<ITutorialAffected*> ignore_;
    std::function<void()> hint_;
    bool isActive_ = false;
    Event<> onComplete_;
    SubscriptionBag subscriptions_;
};

}  // namespace rr
