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
    void Error(std::string_view text) override { lines.emplace_back(text); }

    std::vector<std::string> lines;
};

}  // namespace

std::vector<std::string> SaveCheck::Problems(IKeyValueStore& store) {
    ErrorLines log;
    if (const std::string refusal = SaveFormat::Refusal(store); !refusal.empty())
        log.lines.push_back(refusal);
    StoredJson::LoadInt(store, SaveFormat::kVersionKey, log, 1,
                        std::numeric_limits<std::int32_t>::max());
    SaveFieldDataController field(true, false, store, log);
    field.LoadData();
    GameSaveController(false, store, log).Load();
    StoredJson::LoadRecord<TrainSaveData>(store, "TrainData", log);
    StoredJson::LoadRecord<UpgradeSaveData>(store, "UpgradeData", log);
    StoredJson::LoadRecord<EnemiesInFieldData>(store, "EnemiesData", log);
    StoredJson::LoadRecord<SettingsData>(store, GameSettings::kKey, log);
    StoredJson::LoadRecord<RecordsData>(store, RecordBook::kKey, log);
    if (field.SaveFieldData() == nullptr)
        log.lines.push_back("no field was saved");
    return log.lines;
}

}  // namespace rr
