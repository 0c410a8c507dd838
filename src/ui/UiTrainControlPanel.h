#pragma once

#include <string>

#include "frame/IInputController.h"
#include "level/ILevelManager.h"
#include "platform/Event.h"
#include "platform/IUiObject.h"
#include "platform/IUiPointerTrigger.h"
#include "platform/IUiText.h"
#include "platform/Subscription.h"
#include "ui/ITutorialAffected.h"
#include "ui/UiBlockedLook.h"
#include "ui/UiTutorialPointer.h"

namespace rr {

// The drive control. Held, the train runs while the player holds it and stops when it is let
// go; switched to tap, one tap starts the train and the next stops it, so a level can be
// played without a finger on the screen all the time. Its press that starts the train is also
// what the tutorial's last step waits for.
class UiTrainControlPanel final : public ITutorialAffected {
  public:
    // The pointer area of the control.
    IUiPointerTrigger* trigger = nullptr;
    // The label that says how to drive; optional.
    IUiText* label = nullptr;
    // The tutorial pointer; optional.
    IUiObject* tutorialLabel = nullptr;
    // Moves tutorialLabel while it is shown; optional.
    UiTutorialPointer* pointer = nullptr;
    // The tutorial pointer's word; optional.
    IUiText* pointerWord = nullptr;
    // Dims the control while the tutorial blocks it; optional.
    IUiObject* blockedLabel = nullptr;
    UiBlockedLook blockedLook;

    // The label held, and tapped while the train stands and while it runs; the tutorial
    // pointer's word held and tapped.
    std::string holdText = "HOLD TO DRIVE";
    std::string tapText = "TAP TO DRIVE";
    std::string stopText = "TAP TO STOP";
    std::string holdPointerText = "HOLD";
    std::string tapPointerText = "TAP";

    // With the level manager, a train started by a tap stops when its level is complete, so the
    // next level starts with the train standing, as a held one does once the finger is lifted.
    void Init(IInputController& inputController, ILevelManager* levelManager = nullptr);
    // Follows the player's switch between holding and tapping; until it is bound the control
    // is held. A change stops the train, so that neither way is left running by the other.
    void BindTapToDrive(Observable<bool>& tapToDrive);
    bool TapToDrive() const { return tap_; }

    Event<>& OnClick() override { return onClick_; }
    void ActivateTutorial(bool val) override;
    bool IgnoreClick() const override { return ignoreClick_; }
    void SetIgnoreClick(bool ignoreClick) override;
    Event<>& OnBlockedPress() override { return onBlockedPress_; }

  private:
    void OnPointerDown();
    void Stop();
    void ShowLabel();

    IInputController* input_ = nullptr;
    Event<> onClick_;
    Event<> onBlockedPress_;
    bool ignoreClick_ = false;
    bool tap_ = false;
    SubscriptionBag subscriptions_;
};

}  // namespace rr
