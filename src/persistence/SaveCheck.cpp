/*
 * Runs a store through the readers a start uses and gathers the errors they log. Problems hands
 * one collecting log to the version check, the field and progress controllers and then the table
 * of record slots, so the lines come out in that order. The table pairs each key with functions
 * instantiated for its record type, and a compile-time check holds those types to the save
 * version.
 */
#include "persistence/SaveCheck.h"

#include <limits>
#include <string_view>

#include "enemies/EnemiesInFieldData.h"
#include "field/SaveFieldDataController.h"
#include "persistence/GameSaveController.h"
#include "persistence/GameSettings.h"
#include "persistence/RecordBook.h"
#include "persistence/SaveFormat.h"
#include "persistence/SettingsData.h"
#include "persistence/UpgradeSaveData.h"
#include "platform/ILog.h"
#include "platform/StoredJson.h"
#include "train/TrainSaveData.h"

namespace rr {

namespace {

// Keeps the readers' error lines; their information lines say nothing about the save's health.
class ErrorLines final : public ILog {
  public:
    void Info(std::string_view) override {}
    // The text is copied, since a view need not outlive the call.
    void Error(std::string_view text) override { lines.emplace_back(text); }

    std::vector<std::string> lines;
};

template <typename R>
void LoadRecord(IKeyValueStore& store, std::string_view key, ILog& log) {
    // The record itself is dropped; only what the reader logs matters here.
    StoredJson::LoadRecord<R>(store, key, log);
}

template <typename R>
constexpr SaveCheck::RecordSlot SlotOf(const char* key) {
    // The function pointers no longer name R, so slots of different record types fit in one array.
    return {key, LoadRecord<R>, DescribeRecord<R>};
}

// A member new in a save version makes the store that version: an older game then refuses the
// store rather than drop the member with its next save.
template <typename... R>
constexpr bool WithinSaveVersion() {
    return ((RecordVersion<R>() <= SaveFormat::kVersion) && ...);
}
static_assert(WithinSaveVersion<FieldSaveData, TrainSaveData, UpgradeSaveData, EnemiesInFieldData,
                                SettingsData, RecordsData>(),
              "a stored member is newer than SaveFormat::kVersion: raise the version");

constexpr SaveCheck::RecordSlot kRecordSlots[] = {
    SlotOf<TrainSaveData>("TrainData"),        SlotOf<UpgradeSaveData>("UpgradeData"),
    SlotOf<EnemiesInFieldData>("EnemiesData"), SlotOf<SettingsData>(GameSettings::kKey),
    SlotOf<RecordsData>(RecordBook::kKey),
};

}  // namespace

std::span<const SaveCheck::RecordSlot> SaveCheck::RecordSlots() {
    return kRecordSlots;
}

std::vector<std::string> SaveCheck::Problems(IKeyValueStore& store) {
    ErrorLines log;
    if (const std::string refusal = SaveFormat::Refusal(store); !refusal.empty())
        log.lines.push_back(refusal);
    // Version 2 passes these bounds and is reported by Refusal alone; version 0 passes Refusal and
    // is reported here.
    StoredJson::LoadInt(store, SaveFormat::kVersionKey, log, 1,
                        std::numeric_limits<std::int32_t>::max());
    SaveFieldDataController field(true, false, store, log);
    field.LoadData();
    GameSaveController(false, store, log).Load();
    for (const RecordSlot& slot : kRecordSlots)
        slot.load(store, slot.key, log);
    if (field.SaveFieldData() == nullptr)
        log.lines.push_back("no field was saved");
    return log.lines;
}

}  // namespace rr
