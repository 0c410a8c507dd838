#pragma once

#include "platform/Color.h"
#include "platform/IUiButton.h"
#include "platform/IUiFadeGroup.h"
#include "platform/IUiObject.h"
#include "platform/IUiPointerTrigger.h"
#include "platform/IUiText.h"
#include "platform/Subscription.h"
#include "ui/UiBlockedLook.h"
#include "ui/UiTutorialPointer.h"

namespace rr {

// The designer-placed elements of one upgrade button. The button logic that drives them is
// UiBaseUpgradeButton; the subscriptions it makes to observable properties live here and end
// with the component.
class UiMonoUpgradeButton {
  public:
    // The button's own element, the root of the others.
    IUiObject* node = nullptr;
    // Shown when the upgrade cannot be bought.
    IUiFadeGroup* inactiveLabel = nullptr;
    // The price area, shown while the upgrade is not at its maximum.
    IUiFadeGroup* goldLabel = nullptr;
    // Shown when the upgrade is at its maximum.
    IUiFadeGroup* maxLabel = nullptr;
    Color enoughColor{1.0f, 1.0f, 1.0f};
    Color notEnoughColor{1.0f, 0.3f, 0.3f};
    IUiText* priceText = nullptr;
    IUiButton* button = nullptr;
    // The upgrade level of the speed and damage buttons.
    IUiText* levelText = nullptr;
    // What the next level of speed or damage gives ("+7%"), inside the price area; optional.
    IUiText* gainText = nullptr;
    SubscriptionBag disposable;
    // The tutorial pointer, shown only while the tutorial singles the button out; optional.
    IUiObject* tutorialVisual = nullptr;
    // Moves tutorialVisual while it is shown; optional.
    UiTutorialPointer* pointer = nullptr;
    // Laid over the whole button while the tutorial blocks it: it dims the button and takes
    // the presses that the button would not answer; optional.
    IUiPointerTrigger* blockedLabel = nullptr;
    // The texts' look while blocked; the price, whose colour follows the gold, is not among
    // its texts but takes the same colour.
    UiBlockedLook blockedLook;
};

}  // namespace rr
