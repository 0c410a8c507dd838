#pragma once

#include "field/ISaveFieldController.h"
#include "frame/GameFocusController.h"
#include "persistence/ISaveController.h"
#include "platform/Event.h"
#include "platform/IKeyValueStore.h"
#include "platform/ILog.h"
#include "saveslots/IGameDataSaveManager.h"
#include "saveslots/ISaveLoadController.h"

namespace rr {

// Loads every save slot at start-up in a fixed order, decides whether this run is
// a new game, and writes every slot in a fixed order when the game saves.
class SaveLoadController final : public ISaveLoadController {
  public:
    SaveLoadController(ISaveFieldController& saveFieldController,
                       IGameDataSaveManager& gameDataSaveManager, ISaveController& trainSlot,
                       ISaveController& upgradeSlot, ISaveController& enemiesSlot,
                       GameFocusController& focusController, IKeyValueStore& store, ILog& log);

    bool IsNewGame() const override { return isNewGame_; }
    void LoadSave() override;
    // Writes upgrade, enemies, train, progress and field inside one store
    // transaction: the whole save lands, or the previous one stays as it was.
    void SaveGame() override;
    void SaveCurrency(CurrencyType, std::int32_t) override {}
    void SaveWave(std::int32_t) override {}
    void SaveLevel(std::int32_t) override {}

    // True while the game's saves land: false from a save the store did not keep until one
    // lands again, so the player can be told that progress is not being saved.
    Observable<bool>& Saving() { return saving_; }
    // Raised inside every save's transaction after the slots are written, for what saves beside
    // the game's slots and must land or fail with them.
    Event<>& OnSaving() { return onSaving_; }

  private:
    static constexpr const char* kFieldKey = "fieldProgress";

    // A "Level" is stored, but of the wrong kind or outside what the game can play.
    bool StoredLevelUnreadable() const;

    ISaveFieldController& saveFieldController_;
    IGameDataSaveManager& gameDataSaveManager_;
    ISaveController& trainSlot_;
    ISaveController& upgradeSlot_;
    ISaveController& enemiesSlot_;
    IKeyValueStore& store_;
    ILog& log_;
    bool isNewGame_ = false;
    Observable<bool> saving_{true};
    Event<> onSaving_;
};

}  // namespace rr
