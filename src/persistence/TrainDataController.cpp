#include "persistence/TrainDataController.h"

#include <exception>

#include "platform/BoundedJsonReader.h"
#include "platform/StoredJson.h"

namespace rr {

namespace {

// The record a slot's text holds. The slot has already checked that the text parses;
// a text of another shape is kept aside under "<key>.corrupt" and counts as absent.
template <typename T>
std::optional<T> ReadSlotRecord(const std::string& text, const StringSaveSlot& slot,
                                IKeyValueStore& store, ILog& log) {
    try {
        T record{};
        BoundedJsonReader::Parse(text).get_to(record);
        return record;
    } catch (const std::exception& e) {
        StoredJson::KeepCorrupt(store, slot.saveKey, log, e.what());
        return std::nullopt;
    }
}

}  // namespace

TrainDataController::TrainDataController(ILevelManager& levelManager,
                                         ISaveStartLevelDataController& startDataController,
                                         StringSaveSlot& trainSlot, StringSaveSlot& upgradeSlot,
                                         GameFocusController&, IKeyValueStore& store, ILog& log)
    : trainSlot_(trainSlot),
      upgradeSlot_(upgradeSlot),
      startDataController_(startDataController),
      store_(store),
      log_(log) {
    trainSlot_.SetTextSource([this](std::string& text) { AppendTrainSaveData(text, trainData_); });
    trainSlot_.onDataLoaded().Subscribe([this](const std::string& save) { OnDataLoaded(save); });
    upgradeSlot_.onDataLoaded().Subscribe(
        [this](const std::string& save) { OnUpdateDataLoaded(save); });
    levelManager.OnFieldLoaded().Subscribe(
        [this](const LevelData&, bool newLevel) { OnFieldLoaded(newLevel); });
}

TrainDataController::~TrainDataController() {
    trainSlot_.SetTextSource(nullptr);
}

void TrainDataController::OnDataLoaded(const std::string& save) {
    log_.Info("ON DATA LOADED TRAIN 2 " + save);
    if (save.empty())
        return;
    if (auto record = ReadSlotRecord<TrainSaveData>(save, trainSlot_, store_, log_)) {
        trainData_ = std::move(*record);
    } else {
        // The slot must not save the text it was refused back: it holds the record in use.
        WriteTrainText();
    }
}

void TrainDataController::OnUpdateDataLoaded(const std::string& save) {
    if (save.empty())
        return;
    if (auto record = ReadSlotRecord<UpgradeSaveData>(save, upgradeSlot_, store_, log_)) {
        upgradeData_ = std::move(*record);
    } else {
        WriteUpgradeText();
    }
}

void TrainDataController::WriteTrainText() {
    trainSlot_.WriteText([this](std::string& text) { AppendTrainSaveData(text, trainData_); });
}

void TrainDataController::WriteUpgradeText() {
    upgradeSlot_.WriteText(
        [this](std::string& text) { AppendUpgradeSaveData(text, upgradeData_); });
}

void TrainDataController::OnFieldLoaded(bool newLevel) {
    trainData_.carriages.reserve(carriageRoom_);
    if (newLevel)
        CreateStartData(startDataController_.GetLevelStartData().get());
    createStats_.Raise(upgradeData_);
    createTrain_.Raise(trainData_);
}

void TrainDataController::CreateStartData(const LevelStartData* startData) {
    trainData_.carriages.clear();
    if (startData != nullptr) {
        trainData_.trainPose = startData->startTrainCell;
    } else {
        log_.Error("NEW LEVEL WITHOUT START DATA: the train starts at cell (0, 0)");
        trainData_.trainPose = Int2{0, 0};
    }
    trainData_.t = 0.5f;
    upgradeData_.SetStartsStats();
    WriteTrainText();
    WriteUpgradeText();
}

void TrainDataController::UpdateUpgradeData(StatType type, std::int32_t value) {
    upgradeData_.stats[type] = value;
    WriteUpgradeText();
}

// The head changes rail every few frames; the record is kept in place and turned into the
// slot's text only when the slot is read or saved.
void TrainDataController::UpdateData(const TrainData& trainData) {
    trainData_.carriages.resize(trainData.carriages.size());
    for (std::size_t i = 0; i < trainData.carriages.size(); ++i)
        trainData_.carriages[i] = trainData.carriages[i]->Level();
    trainData_.trainPose = trainData.trainPose;
    trainData_.t = trainData.currentT;
    trainSlot_.MarkChanged();
}

}  // namespace rr
