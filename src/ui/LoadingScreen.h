#pragma once

#include "level/ILevelManager.h"
#include "platform/IUiObject.h"
#include "platform/Subscription.h"

namespace rr {

// Covers the screen from start-up until the first level has loaded, and during every later
// level start.
class LoadingScreen {
  public:
    // The screen-filling element that is shown and hidden.
    IUiObject* node = nullptr;

    void Init(ILevelManager& levelManager);

  private:
    void Show(bool val);

    SubscriptionBag subscriptions_;
};

}  // namespace rr
