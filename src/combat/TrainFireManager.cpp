#include "combat/TrainFireManager.h"

#include <algorithm>

#include "balance/BalanceData.h"

namespace rr {

TrainFireManager::TrainFireManager(const BalanceData& balance)
    : StartDamage(balance.StartDamage), _balance(balance) {}

float TrainFireManager::GetCanonDamage(std::int32_t lvl) const {
    return (StartDamage + _balance.DamagePerCarriageLevel * static_cast<float>(lvl)) *
           (_percentDamage + 1.0f);
}

float TrainFireManager::GetCanonReload(std::int32_t lvl) const {
    return std::max(0.1f, startreloadTime - static_cast<float>(lvl / 3) * 0.1f);
}

float TrainFireManager::GetProjectileSpeed(std::int32_t lvl) const {
    return std::min(10.0f, static_cast<float>(lvl / 2 + 1));
}

}  // namespace rr
