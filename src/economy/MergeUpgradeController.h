#pragma once

#include "economy/BaseUpgradeManager.h"
#include "economy/ICarriageLevelManager.h"
#include "train/ITrainCarriageController.h"

namespace rr {

// Buys the merge of the first two carriages of equal level into one of the next level.
class MergeUpgradeController final : public BaseUpgradeManager {
  public:
    MergeUpgradeController(ITrainCarriageController& trainCarriageController,
                           ICurrencyManager& currencyManager, ITrainDataManager& trainDataManager,
                           const BalanceData& balanceData,
                           ICarriageLevelManager& carriageLevelManager);

    // Carriages at this level are never merged.
    std::int32_t MaxLevel() const { return maxCarriageLevel_; }
    void SetMaxLevel(std::int32_t value);
    bool HaveSame() const { return haveSame_; }

    // Looks for two carriages below the top level that share a level.
    void CheckSame();
    bool CheckCanUpgrade() override;
    void CalculateLevelPrice(std::int32_t lvl) override;
    // Raises the earlier carriage of the first pair and removes the later one.
    void UpgradeParameter() override;

  private:
    void OnCarriageLevelChanged(const TrainCarriagePtr& carriage);

    std::int32_t maxCarriageLevel_ = 14;
    bool haveSame_ = false;
    ITrainCarriageController& carriageController_;
    ICarriageLevelManager& carriageLevelManager_;
};

}  // namespace rr
