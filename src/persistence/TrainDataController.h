#pragma once

#include <cstddef>

#include "field/ISaveStartLevelDataController.h"
#include "frame/GameFocusController.h"
#include "level/ILevelManager.h"
#include "persistence/ITrainDatacontroller.h"
#include "persistence/StringSaveSlot.h"
#include "platform/IKeyValueStore.h"
#include "platform/ILog.h"

namespace rr {

// Keeps the train and upgrade records between their slots and the live train. A new
// level gets fresh start data before its train and upgrades are built.
class TrainDataController final : public ITrainDatacontroller {
  public:
    // The focus controller is taken for the composition order only. The store and the
    // slots' keys are needed to keep a stored text that does not fit its record.
    TrainDataController(ILevelManager& levelManager,
                        ISaveStartLevelDataController& startDataController,
                        StringSaveSlot& trainSlot, StringSaveSlot& upgradeSlot,
                        GameFocusController& focusController, IKeyValueStore& store, ILog& log);
    ~TrainDataController() override;
    TrainDataController(const TrainDataController&) = delete;
    TrainDataController& operator=(const TrainDataController&) = delete;

    Event<const TrainSaveData&>& CreateTrain() override { return CreateTrain_; }
    Event<const UpgradeSaveData&>& CreateStats() override { return CreateStats_; }
    void UpdateData(const Traindata& traindata) override;
    void UpdateUpgradeData(StatType type, std::int32_t value) override;

    const TrainSaveData& TrainData() const { return TrainData_; }
    // Room in the record for a train of count carriages, kept through every loaded record from
    // the next field on, so that the train's changes in play never grow it.
    void ReserveCarriages(std::size_t count) {
        carriageRoom_ = count;
        TrainData_.carrages.reserve(count);
    }
    const UpgradeSaveData& upgradeData() const { return upgradeData_; }

  private:
    void OnDataLoaded(const std::string& save);
    void OnUpdadeDataLoaded(const std::string& save);
    void OnFieldLoaded(bool newLevel);
    void CreateStartData(const LevelStartData* startData);
    // The slots' texts written from the records in memory.
    void WriteTrainText();
    void WriteUpgradeText();

    TrainSaveData TrainData_;
    std::size_t carriageRoom_ = 0;
    UpgradeSaveData upgradeData_;
    StringSaveSlot& _trainSlot;
    StringSaveSlot& _upgradeSlot;
    ISaveStartLevelDataController& _startDataController;
    IKeyValueStore& _store;
    ILog& _log;
    Event<const TrainSaveData&> CreateTrain_;
    Event<const UpgradeSaveData&> CreateStats_;
};

}  // namespace rr
