#pragma once

#include "persistence/ITrainDataController.h"
#include "saveslots/ITrainDataManager.h"
#include "train/ITrainCarriageController.h"
#include "train/ITrainMovementController.h"

namespace rr {

// Pushes the stored records into the train and the upgrade managers at every field load,
// and snapshots the train whenever its head enters the next rail.
class TrainDataManager final : public ITrainDataManager {
  public:
    TrainDataManager(ITrainDataController& trainDataController,
                     ITrainMovementController& movementController,
                     ITrainCarriageController& carriageController);
    TrainDataManager(const TrainDataManager&) = delete;
    TrainDataManager& operator=(const TrainDataManager&) = delete;

    void UpdateData() override;
    Event<StatType, std::int32_t>& onStatLoaded() override { return onStatLoaded_; }
    void UpdateUpgradeData(StatType statType, std::int32_t lvl) override;

  private:
    void CreateTrain(const TrainSaveData& trainData);
    void CreateStat(const UpgradeSaveData& upgradeSave);

    ITrainDataController& trainDataController_;
    ITrainMovementController& movementController_;
    ITrainCarriageController& carriageController_;
    Event<StatType, std::int32_t> onStatLoaded_;
    // False while the train is being rebuilt and before the first build: no snapshot.
    bool trainCreated_ = false;
    // False while the stats are restored: the levels reported back are not written.
    bool statsCreated_ = false;
};

}  // namespace rr
