#pragma once

#include "economy/BaseUpgradeManager.h"
#include "platform/ILog.h"
#include "train/ITrainMovementController.h"

namespace rr {

// Buys train speed, up to level 40.
class SpeedUpgradeManager final : public BaseUpgradeManager {
  public:
    static constexpr std::int32_t kMaxLevel = 40;

    SpeedUpgradeManager(ITrainMovementController& movementController,
                        ICurrencyManager& currencyManager, ITrainDataManager& trainDataManager,
                        const BalanceData& balanceData, ILog& log);

    // The speed follows every level write, the stored level at a field load included.
    void SetLevel(std::int32_t value) override;
    void CalculateLevelPrice(std::int32_t lvl) override;
    bool CheckCanUpgrade() override;
    void UpgradeParameter() override;

  private:
    ITrainMovementController& movementController_;
    ILog& log_;
};

}  // namespace rr
