#pragma once

#include "level/ILevelManager.h"
#include "platform/ITweenService.h"
#include "platform/IUiButton.h"
#include "platform/IUiFadeGroup.h"
#include "platform/IUiObject.h"
#include "platform/Subscription.h"

namespace rr {

// The panel shown when a level is complete, with the button that starts the next level. It
// appears with a short animation: the screen dims in while the panel grows from nothing.
class FinishLevelPanel {
  public:
    static constexpr float kShowDuration = 0.3f;

    explicit FinishLevelPanel(ITweenService& tweens) : tweens_(tweens) {}
    ~FinishLevelPanel() { sequince.Kill(); }
    FinishLevelPanel(const FinishLevelPanel&) = delete;
    FinishLevelPanel& operator=(const FinishLevelPanel&) = delete;

    // The panel's background, which grows in.
    IUiObject* bg = nullptr;
    // The whole panel.
    IUiFadeGroup* cg = nullptr;
    // The screen dimmer behind it, which fades in.
    IUiFadeGroup* fadeCg = nullptr;
    IUiButton* NextButton = nullptr;
    // The running show animation, if any.
    TweenSequence sequince;

    void Init(ILevelManager& levelManager);
    void Show(bool val);

  private:
    ITweenService& tweens_;
    SubscriptionBag subscriptions_;
};

}  // namespace rr
