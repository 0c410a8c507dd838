#pragma once

#include "economy/ICurrencyManager.h"
#include "platform/IUiText.h"
#include "platform/Subscription.h"
#include "ui/NumberFormater.h"

namespace rr {

// Shows the gold held in the short number format.
class GoldCurrencyPanel {
  public:
    GoldCurrencyPanel(ICurrencyManager& currencyManager, IUiText& goldtext,
                      const NumberFormater& numberFormater);

  private:
    IUiText& _goldtext;
    SubscriptionBag subscriptions_;
};

}  // namespace rr
