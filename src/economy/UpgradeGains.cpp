#include "economy/UpgradeGains.h"

namespace rr {

float UpgradeGains::SpeedPercentPerLevel(const BalanceData& balance) {
    // The balance's bounds keep the starting speed above 0; a hand-made balance of 0 gains
    // nothing rather than dividing by it.
    if (balance.startSpeed <= 0.0f)
        return 0.0f;
    return balance.multiplySpeedPerUpgrade / balance.startSpeed * 100.0f;
}

float UpgradeGains::DamagePercentPerLevel(const BalanceData& balance) {
    return balance.damagePerUpgradeLevel * 100.0f;
}

}  // namespace rr
