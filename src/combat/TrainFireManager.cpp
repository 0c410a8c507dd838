/*
 * Computes cannon values from level; startDamage is copied at construction, while the per-level
 * damage is read from the balance at each call.
 */
#include "combat/TrainFireManager.h"

#include <algorithm>

#include "balance/BalanceData.h"

namespace rr {

TrainFireManager::TrainFireManager(const BalanceData& balance)
    : startDamage(balance.startDamage), balance_(balance) {}

float TrainFireManager::GetCannonDamage(std::int32_t lvl) const {
    return (startDamage + balance_.damagePerCarriageLevel * static_cast<float>(lvl)) *
           (percentDamage_ + 1.0f);
}

float TrainFireManager::GetCannonReload(std::int32_t lvl) const {
    // Integer division makes steps of three levels: level 7 gives 0.5 - 2 * 0.1 = 0.3 seconds, and
    // the 0.1 floor holds from level 12.
    return std::max(0.1f, startReloadTime - static_cast<float>(lvl / 3) * 0.1f);
}

float TrainFireManager::GetProjectileSpeed(std::int32_t lvl) const {
    // Rises every second level: level 5 gives 3, and the cap of 10 is reached at level 18.
    return std::min(10.0f, static_cast<float>(lvl / 2 + 1));
}

}  // namespace rr
