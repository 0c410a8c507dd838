#pragma once

#include <vector>

#include "economy/BaseUpgradeManager.h"
#include "economy/ICarriageLevelManager.h"
#include "platform/ILog.h"
#include "train/ITrainCarriageController.h"

namespace rr {

// Buys one more carriage at the tail, at the spawn level, while the train is below
// its carriage limit.
class TrainCarriageUpgradeManager final : public BaseUpgradeManager {
  public:
    TrainCarriageUpgradeManager(ITrainCarriageController& carriageController,
                                ICurrencyManager& currencyManager,
                                ITrainDataManager& trainDataManager, const BalanceData& balanceData,
                                ICarriageLevelManager& carriageLevelManager, ILog& log);

    std::int32_t MaxCarriageCount() const { return maxCarriageCount_; }
    void SetMaxCarriageCount(std::int32_t value);
    std::int32_t SpawnCarriageLevel() const { return spawnCarriageLevel_; }
    // Raises every weaker carriage to the new spawn level and saves the train if any rose.
    void SetSpawnCarriageLevel(std::int32_t value);

    void CalculateLevelPrice(std::int32_t lvl) override;
    bool CheckCanUpgrade() override;
    void UpgradeParameter() override;

  private:
    ITrainCarriageController& carriageController_;
    std::int32_t maxCarriageCount_ = 6;
    ICarriageLevelManager& carriageLevelManager_;
    std::int32_t spawnCarriageLevel_ = 0;
    ILog& log_;
    // The copy of the train that SetSpawnCarriageLevel walks, kept for its buffer.
    std::vector<TrainCarriagePtr> levelWalk_;
};

}  // namespace rr
