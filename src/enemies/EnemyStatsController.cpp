/*
 * Derives a zombie's hit points and gold linearly from its wave number.
 */
#include "enemies/EnemyStatsController.h"

namespace rr {

EnemyStatsController::EnemyStatsController(const BalanceData& balanceData)
    : balanceData_(balanceData) {}

EnemyStats EnemyStatsController::GetEnemyStats(std::int32_t wave, bool isBoss) const {
    const BalanceData& b = balanceData_;
    const float w = static_cast<float>(wave);
    const float goldFactor = isBoss ? b.bossMultiplyCoins : 1.0f;
    const float hpFactor = isBoss ? b.bossMultiplyHp : 1.0f;
    // With 2 coins per wave, 4 base coins and a boss factor of 3, a wave 5 boss pays 2 * 5 * 3 + 4
    // = 34.
    const float gold = b.multiplyCoinPerWave * w * goldFactor + static_cast<float>(b.coinsPerUnit);
    // Unlike the gold, the base hit points are multiplied for a boss too.
    const float hp = (b.enemyHp + b.multiplyEnemyHpPerWave * w) * hpFactor;
    return EnemyStats(hp, static_cast<std::int32_t>(gold));
}

}  // namespace rr
