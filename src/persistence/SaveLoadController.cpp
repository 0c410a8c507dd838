#include "persistence/SaveLoadController.h"

#include <exception>
#include <limits>

#include "persistence/SaveFormat.h"
#include "platform/StoredJson.h"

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
    saveFieldController_.LoadData();
    gameDataSaveManager_.Load();
    trainSlot_.Load();
    upgradeSlot_.Load();
    enemiesSlot_.Load();
    isNewGame_ = saveFieldController_.SaveFieldData() == nullptr;
}

void SaveLoadController::SaveGame() {
    try {
        const bool committed = store_.Transaction([this] {
            upgradeSlot_.Save();
            enemiesSlot_.Save();
            trainSlot_.Save();
            gameDataSaveManager_.Save();
            saveFieldController_.SaveData();
            store_.SetInt(SaveFormat::kVersionKey, SaveFormat::kVersion);
        });
        if (!committed)
            log_.Error("SAVE FAILED: the store did not commit; the previous save is kept");
    } catch (const std::exception& e) {
        log_.Error(std::string("SAVE FAILED: ") + e.what() + "; the previous save is kept");
    }
}

}  // namespace rr
