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
    float EnemyHp = 0.0f;
    float multiplyEnemyHpPerWave = 0.0f;
    float bossMultiplyHp = 1.0f;
    float StartDamage = 0.0f;
    float DamagePerCarriageLevel = 0.0f;
    float DamagePerUpgradeLevel = 0.0f;
    float StartSpeed = 0.0f;
    float MultiplySpeedPerUpgrade = 0.0f;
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
    std::int32_t ModStartCarriageLevel = 0;
    std::int32_t ModStartCarriageCountLevel = 0;

    // Reads the balance asset; every member is required and must lie in its range.
    static AssetResult<BalanceData> FromJsonText(const std::string& file, const std::string& text);
    Json ToJson() const;
};

}  // namespace rr
