#pragma once

#include <memory>

#include "app/PlatformServices.h"
#include "field/SaveFieldDataController.h"
#include "field/SaveStartLevelDataController.h"
#include "frame/GameFocusController.h"
#include "persistence/GameSaveController.h"
#include "persistence/RecordBook.h"
#include "persistence/SaveLoadController.h"
#include "persistence/StringSaveSlot.h"

namespace rr {

// Every save controller of the game, built first so that the full save is the
// first to hear of a focus loss.
class SavesContainer {
  public:
    SavesContainer(GameFocusController& gameFocusController, const PlatformServices& platform);

    // Reads every save slot.
    void Execute();

    std::unique_ptr<SaveFieldDataController> saveFieldController;
    std::unique_ptr<SaveStartLevelDataController> saveStartLevelDataController;
    std::unique_ptr<TrainSaveDataController> trainSaveDataController;
    std::unique_ptr<UpgradeSaveController> upgradeSaveTrainController;
    std::unique_ptr<EnemySaveController> enemySaveController;
    std::unique_ptr<GameSaveController> gameDataSaveManager;
    std::unique_ptr<SaveLoadController> saveLoadController;
    // The best times and stars, read after the game's slots and never reset by a level's end.
    std::unique_ptr<RecordBook> recordBook;
};

}  // namespace rr
