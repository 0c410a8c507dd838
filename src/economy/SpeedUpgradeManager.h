#pragma once

#include "economy/BaseUpgradeManager.h"
#include "platform/ILog.h"
#include "train/ITrainMovementController.h"

namespace rr {

// Buys train speed, up to level 40.
class SpeedUpgradeManager final : public BaseUpgradeManager {
  public:
    static constexpr std::int32_t Maxlevel = 40;

    SpeedUpgradeManager(ITrainMovementController& movementController,
                        ICurrencyManager& currencyManager, ITrainDataManager& trainDataManager,
                        const BalanceData& balanceData, ILog& log);

    // The speed follows every level write, the stored level at a field load included.
    void SetLevel(std::int32_t value) override;
    void CalculateLevelPrice(std::int32_t lvl) override;
    bool CheckCanUpgrade() override;
    void UpgradeParametr() override;

  private:
    ITrainMovementController& _movementController;
    ILog& _log;
};

}  // namespace rr
