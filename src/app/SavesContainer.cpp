/*
 * Creates the save controllers and the record book on the platform's store and log, and reads
 * nothing until Execute is called. Execute loads the game's slots first and the records after
 * them.
 */
#include "app/SavesContainer.h"

namespace rr {

SavesContainer::SavesContainer(GameFocusController& gameFocusController,
                               const PlatformServices& platform) {
    // A new field is not written by itself: the level start saves it with the rest.
    saveFieldController =
        std::make_unique<SaveFieldDataController>(true, false, platform.store, platform.log);
    saveStartLevelDataController = std::make_unique<SaveStartLevelDataController>();
    trainSaveDataController =
        std::make_unique<TrainSaveDataController>(platform.store, platform.log);
    upgradeSaveTrainController =
        std::make_unique<UpgradeSaveController>(platform.store, platform.log);
    enemySaveController = std::make_unique<EnemySaveController>(platform.store, platform.log);
    gameDataSaveManager = std::make_unique<GameSaveController>(false, platform.store, platform.log);
    // It is given the five controllers made above by dereferencing their pointers, so they must
    // exist by now. Being declared after them in the class, it is also destroyed before them.
    saveLoadController = std::make_unique<SaveLoadController>(
        *saveFieldController, *gameDataSaveManager, *trainSaveDataController,
        *upgradeSaveTrainController, *enemySaveController, gameFocusController, platform.store,
        platform.log);
    recordBook = std::make_unique<RecordBook>(platform.store, platform.log);
}

void SavesContainer::Execute() {
    saveLoadController->LoadSave();
    recordBook->Load();
}

}  // namespace rr
