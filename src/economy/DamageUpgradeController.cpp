/*
 * Feeds the bought level into the train's damage percentage. The base class handles payment and
 * then calls SetLevel, which is where the effect is applied, so a loaded level and a bought one
 * take the same path.
 */
#include "economy/DamageUpgradeController.h"

#include "combat/ITrainDamageManager.h"

namespace rr {

DamageUpgradeController::DamageUpgradeController(ITrainDamageManager& trainDamageManager,
                                                 ICurrencyManager& currencyManager,
                                                 ITrainDataManager& trainDataManager,
                                                 const BalanceData& balanceData)
    : BaseUpgradeManager(currencyManager, trainDataManager, balanceData, StatType::Damage),
      _trainDamageManager(trainDamageManager) {}

void DamageUpgradeController::SetLevel(std::int32_t value) {
    BaseUpgradeManager::SetLevel(value);
    NotMax().ForceSet(Level() != Maxlevel);
    // The value is a fraction: 0.1 per level at level 5 passes 0.5, recomputed from the level
    // rather than added to the previous percentage.
    _trainDamageManager.SetPercentDamage(_balanceData.DamagePerUpgradeLevel *
                                         static_cast<float>(Level()));
}

void DamageUpgradeController::CalculateLevelPrice(std::int32_t lvl) {
    SetUpgradePrice(
        PriceAtLevel(_balanceData.startPriceDamage, _balanceData.multiplyPriceDamageLvl, lvl));
}

bool DamageUpgradeController::CheckCanUpgrade() {
    return BaseUpgradeManager::CheckCanUpgrade() && Level() < Maxlevel;
}

}  // namespace rr
