/*
 * Specialises the shared purchase cycle for damage: each level change reprices the upgrade,
 * updates the not-at-maximum flag and hands the train a damage percentage proportional to the
 * level. Purchases stop at kMaxLevel.
 */
#include "economy/DamageUpgradeController.h"

#include "combat/ITrainDamageManager.h"

namespace rr {

DamageUpgradeController::DamageUpgradeController(ITrainDamageManager& trainDamageManager,
                                                 ICurrencyManager& currencyManager,
                                                 ITrainDataManager& trainDataManager,
                                                 const BalanceData& balanceData)
    : BaseUpgradeManager(currencyManager, trainDataManager, balanceData, StatType::Damage),
      trainDamageManager_(trainDamageManager) {}

void DamageUpgradeController::SetLevel(std::int32_t value) {
    // The base call comes first because it stores the level that the next two steps read; it also
    // reaches CalculateLevelPrice below through the virtual call.
    BaseUpgradeManager::SetLevel(value);
    NotMax().ForceSet(Level() != kMaxLevel);
    trainDamageManager_.SetPercentDamage(balanceData_.damagePerUpgradeLevel *
                                         static_cast<float>(Level()));
}

void DamageUpgradeController::CalculateLevelPrice(std::int32_t lvl) {
    SetUpgradePrice(
        PriceAtLevel(balanceData_.startPriceDamage, balanceData_.multiplyPriceDamageLvl, lvl));
}

bool DamageUpgradeController::CheckCanUpgrade() {
    return BaseUpgradeManager::CheckCanUpgrade() && Level() < kMaxLevel;
}

}  // namespace rr
