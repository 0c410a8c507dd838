/*
 * Turns the bought level into train speed. Payment, price storage and saving stay in the base
 * class, while SetLevel here also passes the speed to the movement controller, for loaded and
 * bought levels alike.
 */
#include "economy/SpeedUpgradeManager.h"

namespace rr {

SpeedUpgradeManager::SpeedUpgradeManager(ITrainMovementController& movementController,
                                         ICurrencyManager& currencyManager,
                                         ITrainDataManager& trainDataManager,
                                         const BalanceData& balanceData, ILog& log)
    : BaseUpgradeManager(currencyManager, trainDataManager, balanceData, StatType::Speed),
      _movementController(movementController),
      _log(log) {}

void SpeedUpgradeManager::SetLevel(std::int32_t value) {
    BaseUpgradeManager::SetLevel(value);
    NotMax().ForceSet(Level() != Maxlevel);
    // Computed from the start speed each time, so repeated writes do not add up: start 2 and 0.1
    // per level give 2.5 at level 5.
    _movementController.SetSpeed(_balanceData.StartSpeed + _balanceData.MultiplySpeedPerUpgrade *
                                                               static_cast<float>(Level()));
}

void SpeedUpgradeManager::CalculateLevelPrice(std::int32_t lvl) {
    SetUpgradePrice(
        PriceAtLevel(_balanceData.startPriceSpeed, _balanceData.multiplyPriceSpeedLvl, lvl));
}

bool SpeedUpgradeManager::CheckCanUpgrade() {
    return BaseUpgradeManager::CheckCanUpgrade() && Level() < Maxlevel;
}

void SpeedUpgradeManager::UpgradeParametr() {
    // Only logs, because the speed itself changes in the SetLevel call that follows in Upgrade.
    _log.Info("UPGRADE SPEED");
}

}  // namespace rr
