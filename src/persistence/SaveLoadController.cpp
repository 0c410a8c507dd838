#include "persistence/SaveLoadController.h"

#include <exception>
#include <limits>

#include "persistence/GameSaveController.h"
#include "persistence/SaveFormat.h"
#include "platform/StoredJson.h"
#include "savekeys/SaveBounds.h"

namespace rr {

SaveLoadController::SaveLoadController(ISaveFieldController& saveFieldController,
                                       IGameDataSaveManager& gameDataSaveManager,
                                       ISaveController& trainSlot, ISaveController& upgradeSlot,
                                       ISaveController& enemiesSlot,
                                       GameFocusController& focusController, IKeyValueStore& store,
                                       ILog& log)
    : saveFieldController_(saveFieldController),
      gameDataSaveManager_(gameDataSaveManager),
      trainSlot_(trainSlot),
      upgradeSlot_(upgradeSlot),
      enemiesSlot_(enemiesSlot),
      store_(store),
      log_(log) {
    focusController.OnFocus().Subscribe([this] { SaveGame(); });
}

void SaveLoadController::LoadSave() {
    // Only a version of the wrong kind or below 1 is reported here; a newer one was
    // refused before the game was built (SaveFormat::Refusal).
    StoredJson::LoadInt(store_, SaveFormat::kVersionKey, log_, 1,
                        std::numeric_limits<std::int32_t>::max());
    // A stored field is played on the level stored beside it. When that level is there but
    // cannot be read, the game falls back to the first level and the field's own level is
    // unknown: the field is kept aside and the level starts from its asset, rather than one
    // level's waves playing on another level's field.
    const bool levelUnreadable = StoredLevelUnreadable();
    saveFieldController_.LoadData();
    gameDataSaveManager_.Load();
    trainSlot_.Load();
    upgradeSlot_.Load();
    enemiesSlot_.Load();
    if (levelUnreadable && saveFieldController_.SaveFieldData() != nullptr) {
        StoredJson::KeepCorrupt(store_, kFieldKey, log_,
                                "the \"Level\" it was saved with cannot be read");
        saveFieldController_.SetSaveFieldData(nullptr);
    }
    isNewGame_ = saveFieldController_.SaveFieldData() == nullptr;
}

bool SaveLoadController::StoredLevelUnreadable() const {
    switch (store_.KindOf(GameSaveController::kLevelKey)) {
        case StoredKind::Missing:
            return false;
        case StoredKind::Integer: {
            const std::int32_t level = store_.GetInt(GameSaveController::kLevelKey);
            return level < 0 || level > SaveBounds::kMaxLevel;
        }
        default:
            return true;
    }
}

void SaveLoadController::SaveGame() {
    bool landed = false;
    try {
        landed = store_.Transaction([this] {
            upgradeSlot_.Save();
            enemiesSlot_.Save();
            trainSlot_.Save();
            gameDataSaveManager_.Save();
            saveFieldController_.SaveData();
            store_.SetInt(SaveFormat::kVersionKey, SaveFormat::kVersion);
            onSaving_.Raise();
        });
        if (!landed)
            log_.Error("SAVE FAILED: the store did not commit; the previous save is kept");
    } catch (const std::exception& e) {
        log_.Error(std::string("SAVE FAILED: ") + e.what() + "; the previous save is kept");
    }
    if (landed && !saving_.Value())
        log_.Info("the game is saved again");
    saving_.Set(landed);
}

}  // namespace rr
