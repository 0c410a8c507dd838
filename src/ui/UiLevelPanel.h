#pragma once

#include <cstdint>
#include <string>

#include "level/ILevelManager.h"
#include "platform/IUiText.h"
#include "platform/Subscription.h"

namespace rr {

// The level line of the head-up display: "LEVEL 3", and from the second time through the
// level list on, "LV 3 \u2022 ROUND 2".
class UiLevelPanel {
  public:
    struct Texts {
        std::string level = "LEVEL ";
        std::string shortLevel = "LV ";
        std::string round = "ROUND ";
    };

    UiLevelPanel(ILevelManager& levelManager, IUiText& text, Texts texts);

    // The line for a level index (from 0) and round (from 0).
    static std::string Line(std::int32_t levelIndex, std::int32_t round, const Texts& texts);

  private:
    SubscriptionBag subscriptions_;
};

}  // namespace rr
