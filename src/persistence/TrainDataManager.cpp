/*
 * Carries the stored records into the live train and upgrades, and live changes back to the
 * controller. The constructor subscribes to both restore events and to the head's rail change; the
 * two flags keep a restore from being written back as if it were play.
 */
#include "persistence/TrainDataManager.h"

#include "rails/IRailData.h"
#include "train/ITrainHeadMover.h"

namespace rr {

TrainDataManager::TrainDataManager(ITrainDataController& trainDataController,
                                   ITrainMovementController& movementController,
                                   ITrainCarriageController& carriageController)
    : trainDataController_(trainDataController),
      movementController_(movementController),
      carriageController_(carriageController) {
    trainDataController_.CreateTrain().Subscribe(
        [this](const TrainSaveData& trainData) { CreateTrain(trainData); });
    trainDataController_.CreateStats().Subscribe(
        [this](const UpgradeSaveData& upgradeSave) { CreateStat(upgradeSave); });
    movementController_.HeadMover().onRailChange().Subscribe([this](IRailData*) { UpdateData(); });
}

void TrainDataManager::CreateStat(const UpgradeSaveData& upgradeSave) {
    // A listener answering with UpdateUpgradeData would otherwise have the slot's text rewritten
    // once per level.
    statsCreated_ = false;
    for (const auto& [type, level] : upgradeSave.stats)
        onStatLoaded_.Raise(type, level);
    statsCreated_ = true;
}

void TrainDataManager::CreateTrain(const TrainSaveData& trainData) {
    // trainData is the controller's own record: a snapshot taken between the two setups would
    // overwrite its carriages before the carriage controller has read them.
    trainCreated_ = false;
    movementController_.SetupTrainData(trainData);
    carriageController_.SetupTrainData(trainData);
    trainCreated_ = true;
}

void TrainDataManager::UpdateUpgradeData(StatType statType, std::int32_t lvl) {
    if (statsCreated_)
        trainDataController_.UpdateUpgradeData(statType, lvl);
}

void TrainDataManager::UpdateData() {
    if (!trainCreated_)
        return;
    const ITrainHeadMover& head = movementController_.HeadMover();
    const IRailData* rail = head.currentRail();
    // The head stands on no rail only before its first placement; there is nothing to store.
    if (rail == nullptr)
        return;
    // The controller copies each carriage's level during this call, so the view need not outlive
    // it.
    trainDataController_.UpdateData(
        TrainData(rail->Index(), head.current_t(), carriageController_.Carriages()));
}

}  // namespace rr
