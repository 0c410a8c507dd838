#pragma once

#include "balance/BalanceData.h"

namespace rr {

// What one more level of the speed and damage upgrades gives, in percent of the train's
// starting speed and of the cannons' base damage, read from the balance as the upgrades use
// it. Both stats grow by the same step at every level, so the figure holds for every level.
class UpgradeGains {
  public:
    // The speed is StartSpeed + MultiplySpeedPerUpgrade per level.
    static float SpeedPercentPerLevel(const BalanceData& balance);
    // The damage is the base damage times 1 + DamagePerUpgradeLevel per level.
    static float DamagePercentPerLevel(const BalanceData& balance);
};

}  // namespace rr
