#pragma once

#include "frame/GameFocusController.h"
#include "level/ILevelManager.h"
#include "persistence/IEnemyDataController.h"
#include "persistence/StringSaveSlot.h"
#include "platform/IKeyValueStore.h"
#include "platform/ILog.h"

namespace rr {

class IEnemyController;

// Empties the zombie record for a new level, snapshots the live zombies on every focus
// report (after the save that runs first) and hands a loaded record to the enemy controller.
class EnemyDataController final : public IEnemyDataController {
  public:
    // The store and the slot's key are needed to keep a stored text that does not fit.
    EnemyDataController(IEnemyController& enemyController, StringSaveSlot& enemiesSlot,
                        ILevelManager& levelManager, GameFocusController& focusController,
                        IKeyValueStore& store, ILog& log);
    EnemyDataController(const EnemyDataController&) = delete;
    EnemyDataController& operator=(const EnemyDataController&) = delete;

    const EnemiesInFieldData& EnemiesData() const override { return *enemiesData_; }
    void UpdateData() override;

  private:
    void OnFieldCreated(bool isNew);
    void LoadData(const std::string& text);
    void HandTextToSlot();

    IEnemyController& enemyController_;
    StringSaveSlot& enemiesSlot_;
    IKeyValueStore& store_;
    ILog& log_;
    // Shared with the enemy controller once a record was loaded, so emptying it for a new
    // level also empties what the enemy controller would put back.
    EnemiesInFieldDataPtr enemiesData_;
};

}  // namespace rr
