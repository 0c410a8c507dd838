/*
 * Carries the stored upgrade levels and train record out to the running game, and sends later
 * changes back to the controller that owns the records. Two flags close the way back while a
 * restore runs, so a half-restored state never replaces the record being read. Once the train is
 * built, each rail change of its head takes a new snapshot.
 */
#include "persistence/TrainDataManager.h"

#include "rails/IRailData.h"
#include "train/ITrainHeadMover.h"

namespace rr {

TrainDataManager::TrainDataManager(ITrainDatacontroller& trainDataController,
                                   ITrainMovementController& movementController,
                                   ITrainCarriageController& carriageController)
    : _trainDataController(trainDataController),
      _movementController(movementController),
      _carriageController(carriageController) {
    _trainDataController.CreateTrain().Subscribe(
        [this](const TrainSaveData& trainData) { CreateTrain(trainData); });
    _trainDataController.CreateStats().Subscribe(
        [this](const UpgradeSaveData& upgradeSave) { CreateStat(upgradeSave); });
    _movementController.HeadMover().onRailChange().Subscribe([this](IRailData*) { UpdateData(); });
}

void TrainDataManager::CreateStat(const UpgradeSaveData& upgradeSave) {
    // upgradeSave is the controller's own record: a listener that answers with UpdateUpgradeData
    // would otherwise write into the stats being looped over.
    statsCreated = false;
    for (const auto& [type, level] : upgradeSave.stats)
        onStatLoaded_.Raise(type, level);
    statsCreated = true;
}

void TrainDataManager::CreateTrain(const TrainSaveData& trainData) {
    // trainData is the live record too, so a rail change during setup would overwrite its
    // carriages before the carriage controller has read them.
    trainCreated = false;
    _movementController.SetupTrainData(trainData);
    _carriageController.SetupTrainData(trainData);
    trainCreated = true;
}

void TrainDataManager::UpdateUpgradeData(StatType statType, std::int32_t lvl) {
    if (statsCreated)
        _trainDataController.UpdateUpgradeData(statType, lvl);
}

void TrainDataManager::UpdateData() {
    if (!trainCreated)
        return;
    const ITrainHeadMover& head = _movementController.HeadMover();
    const IRailData* rail = head.currentRail();
    // The head stands on no rail only before its first placement; there is nothing to store.
    if (rail == nullptr)
        return;
    _trainDataController.UpdateData(
        Traindata(rail->Index(), head.current_t(), _carriageController.Carriages()));
}

}  // namespace rr
