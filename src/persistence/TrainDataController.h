#pragma once

#include <cstddef>

#include "field/ISaveStartLevelDataController.h"
#include "frame/GameFocusController.h"
#include "level/ILevelManager.h"
#include "persistence/ITrainDataController.h"
#include "persistence/StringSaveSlot.h"
#include "platform/IKeyValueStore.h"
#include "platform/ILog.h"

namespace rr {

// Keeps the train and upgrade records between their slots and the live train. A new
// level gets fresh start data before its train and upgrades are built.
class TrainDataController final : public ITrainDataController {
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

    Event<const TrainSaveData&>& CreateTrain() override { return createTrain_; }
    Event<const UpgradeSaveData&>& CreateStats() override { return createStats_; }
    void UpdateData(const TrainData& trainData) override;
    void UpdateUpgradeData(StatType type, std::int32_t value) override;

    const TrainSaveData& trainSaveData() const { return trainData_; }
    // Room in the record for a train of count carriages, kept through every loaded record from
    // the next field on, so that the train's changes in play never grow it.
    void ReserveCarriages(std::size_t count) {
        carriageRoom_ = count;
        trainData_.carriages.reserve(count);
    }
    const UpgradeSaveData& upgradeData() const { return upgradeData_; }

  private:
    void OnDataLoaded(const std::string& save);
    void OnUpdateDataLoaded(const std::string& save);
    void OnFieldLoaded(bool newLevel);
    void CreateStartData(const LevelStartData* startData);
    // The slots' texts written from the records in memory.
    void WriteTrainText();
    void WriteUpgradeText();

    TrainSaveData trainData_;
    std::size_t carriageRoom_ = 0;
    UpgradeSaveData upgradeData_;
    StringSaveSlot& trainSlot_;
    StringSaveSlot& upgradeSlot_;
    ISaveStartLevelDataController& startDataController_;
    IKeyValueStore& store_;
    ILog& log_;
    Event<const TrainSaveData&> createTrain_;
    Event<const UpgradeSaveData&> createStats_;
};

}  // namespace rr
