#pragma once

#include <cstdint>
#include <string>

#include "platform/AssetError.h"
#include "platform/Json.h"

namespace rr {

// Every tuning number of the economy and the zombies, set by the designers.
struct BalanceData {
    std::int32_t coinsPerUnit = 0;
    float multiplyCoinPerWave = 0.0f;
    float bossMultiplyCoins = 1.0f;
    float enemyHp = 0.0f;
    float multiplyEnemyHpPerWave = 0.0f;
    float bossMultiplyHp = 1.0f;
    float startDamage = 0.0f;
    float damagePerCarriageLevel = 0.0f;
    float damagePerUpgradeLevel = 0.0f;
    float startSpeed = 0.0f;
    float multiplySpeedPerUpgrade = 0.0f;
    float fireDelay = 0.0f;
    float startPriceAdd = 0.0f;
    float multiplyPriceAddLvl = 0.0f;
    float startPriceMerge = 0.0f;
    float multiplyPriceMergeLvl = 0.0f;
    float startPriceSpeed = 0.0f;
    float multiplyPriceSpeedLvl = 0.0f;
    float startPriceDamage = 0.0f;
    float multiplyPriceDamageLvl = 0.0f;
    std::int32_t startCarriageCount = 0;
    std::int32_t modStartCarriageLevel = 0;
    std::int32_t modStartCarriageCountLevel = 0;

    // Reads the balance asset; every member is required and must lie in its range.
    static AssetResult<BalanceData> FromJsonText(const std::string& file, const std::string& text);
    Json ToJson() const;
};

}  // namespace rr
