#pragma once

#include <cstdint>

#include "platform/Event.h"
#include "savekeys/StatType.h"

namespace rr {

// One upgrade that gold can buy, as its button sees it.
class ICarriageUpgradeManager {
  public:
    virtual ~ICarriageUpgradeManager() = default;
    // True while the upgrade is still below its limit.
    virtual Observable<bool>& NotMax() = 0;
    // The price of the next purchase.
    virtual std::int32_t UpgradePrice() const = 0;
    // Carries the upgrade and its new level.
    virtual Event<StatType, std::int32_t>& OnStatUpdate() = 0;
    // Carries the new price.
    virtual Event<std::int32_t>& onUpgradePriceChanged() = 0;
    // True while the upgrade can be bought now.
    virtual Observable<bool>& canPurchase() = 0;
    // Buys the upgrade when it can be bought; otherwise does nothing.
    virtual void Upgrade() = 0;
};

}  // namespace rr
