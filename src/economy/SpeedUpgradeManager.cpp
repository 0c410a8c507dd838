/*
 * Derives the train's speed from the upgrade's level and the balance; the speed is applied in
 * SetLevel, so UpgradeParameter has only a log line to write.
 */
#include "economy/SpeedUpgradeManager.h"

namespace rr {

SpeedUpgradeManager::SpeedUpgradeManager(ITrainMovementController& movementController,
                                         ICurrencyManager& currencyManager,
                                         ITrainDataManager& trainDataManager,
                                         const BalanceData& balanceData, ILog& log)
    : BaseUpgradeManager(currencyManager, trainDataManager, balanceData, StatType::Speed),
      movementController_(movementController),
      log_(log) {}

void SpeedUpgradeManager::SetLevel(std::int32_t value) {
    // The base stores the level first, since both lines below read it back through Level().
    BaseUpgradeManager::SetLevel(value);
    NotMax().ForceSet(Level() != kMaxLevel);
    // Computed from the starting speed, not the current one, so writing the same level twice adds
    // nothing: start 2, step 0.1 and level 5 give 2.5.
    movementController_.SetSpeed(balanceData_.startSpeed + balanceData_.multiplySpeedPerUpgrade *
                                                               static_cast<float>(Level()));
}

void SpeedUpgradeManager::CalculateLevelPrice(std::int32_t lvl) {
    SetUpgradePrice(
        PriceAtLevel(balanceData_.startPriceSpeed, balanceData_.multiplyPriceSpeedLvl, lvl));
}

bool SpeedUpgradeManager::CheckCanUpgrade() {
    return BaseUpgradeManager::CheckCanUpgrade() && Level() < kMaxLevel;
}

void SpeedUpgradeManager::UpgradeParameter() {
    log_.Info("UPGRADE SPEED");
}

}  // namespace rr
