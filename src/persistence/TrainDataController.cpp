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
    : _trainSlot(trainSlot),
      _upgradeSlot(upgradeSlot),
      _startDataController(startDataController),
      _store(store),
      _log(log) {
    _trainSlot.SetTextSource([this](std::string& text) { AppendTrainSaveData(text, TrainData_); });
    _trainSlot.onDataLoaded().Subscribe([this](const std::string& save) { OnDataLoaded(save); });
    _upgradeSlot.onDataLoaded().Subscribe(
        [this](const std::string& save) { OnUpdadeDataLoaded(save); });
    levelManager.OnFieldLoaded().Subscribe(
        [this](const LevelData&, bool newLevel) { OnFieldLoaded(newLevel); });
}

TrainDataController::~TrainDataController() {
    _trainSlot.SetTextSource(nullptr);
}

void TrainDataController::OnDataLoaded(const std::string& save) {
    _log.Info("ON DATA LOADED TRAIN 2 " + save);
    if (save.empty())
        return;
    if (auto record = ReadSlotRecord<TrainSaveData>(save, _trainSlot, _store, _log)) {
        TrainData_ = std::move(*record);
    } else {
        // The slot must not save the text it was refused back: it holds the record in use.
        WriteTrainText();
    }
}

void TrainDataController::OnUpdadeDataLoaded(const std::string& save) {
    if (save.empty())
        return;
    if (auto record = ReadSlotRecord<UpgradeSaveData>(save, _upgradeSlot, _store, _log)) {
        upgradeData_ = std::move(*record);
    } else {
        WriteUpgradeText();
    }
}

void TrainDataController::WriteTrainText() {
    _trainSlot.WriteText([this](std::string& text) { AppendTrainSaveData(text, TrainData_); });
}

void TrainDataController::WriteUpgradeText() {
    _upgradeSlot.WriteText(
        [this](std::string& text) { AppendUpgradeSaveData(text, upgradeData_); });
}

void TrainDataController::OnFieldLoaded(bool newLevel) {
    TrainData_.carrages.reserve(carriageRoom_);
    if (newLevel)
        CreateStartData(_startDataController.GetLevelStartData().get());
    CreateStats_.Raise(upgradeData_);
    CreateTrain_.Raise(TrainData_);
}

void TrainDataController::CreateStartData(const LevelStartData* startData) {
    TrainData_.carrages.clear();
    if (startData != nullptr) {
        TrainData_.trainPose = startData->startTraincell;
    } else {
        _log.Error("NEW LEVEL WITHOUT START DATA: the train starts at cell (0, 0)");
        TrainData_.trainPose = Int2{0, 0};
    }
    TrainData_.t = 0.5f;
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
void TrainDataController::UpdateData(const Traindata& traindata) {
    TrainData_.carrages.resize(traindata.carriages.size());
    for (std::size_t i = 0; i < traindata.carriages.size(); ++i)
        TrainData_.carrages[i] = traindata.carriages[i]->Level();
    TrainData_.trainPose = traindata.trainPose;
    TrainData_.t = traindata.current_t;
    _trainSlot.MarkChanged();
}

}  // namespace rr
