#pragma once

#include "frame/IInputController.h"
#include "platform/IUiObject.h"
#include "platform/IUiPointerTrigger.h"
#include "platform/Subscription.h"
#include "ui/ITutorialAffected.h"
#include "ui/UiBlockedLook.h"
#include "ui/UiTutorialPointer.h"

namespace rr {

// The drive control: the train runs while the player holds it and stops when it is let go.
// Its press is also what the tutorial's last step waits for.
class UiTrainControlPanel final : public ITutorialAffected {
  public:
    // The pointer area of the control.
    IUiPointerTrigger* trigger = nullptr;
    // The tutorial pointer; optional.
    IUiObject* tutorialLabe = nullptr;
    // Moves tutorialLabe while it is shown; optional.
    UiTutorialPointer* pointer = nullptr;
    // Dims the control while the tutorial blocks it; optional.
    IUiObject* blockedLabel = nullptr;
    UiBlockedLook blockedLook;

    void Init(IInputController& inputController);

    Event<>& OnClick() override { return onClick_; }
    void ActivateTutorial(bool val) override;
    bool IgnoreClick() const override { return ignoreClick_; }
    void SetIgnoreClick(bool ignoreClick) override;
    Event<>& OnBlockedPress() override { return onBlockedPress_; }

  private:
    Event<> onClick_;
    Event<> onBlockedPress_;
    bool ignoreClick_ = false;
    SubscriptionBag subscriptions_;
};

}  // namespace rr
