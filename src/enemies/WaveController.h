#pragma once

#include <cstdint>
#include <map>

#include "enemies/IWaveController.h"
#include "enemies/WaveInfo.h"
#include "field/GridData.h"
#include "platform/Event.h"
#include "platform/ILog.h"
#include "platform/Int2.h"
#include "platform/Subscription.h"

namespace rr {

class IAnalyticManager;
class IBorderCellStorage;
class IEnemyController;
class IGameDataSaveManager;
class IGridCreator;
class ILevelManager;
class IPendingCellmanager;
class IPlayerCellsStorage;
class ISaveFieldController;
class ISaveLoadController;

// Runs the waves of a level: one table entry per wave, built from the cells the wave creator
// marked; every kill is booked on its cell, an emptied cell goes to capture, an emptied
// wave is saved and the next one started, and the last one completes the level.
class WaveController final : public IWaveController {
  public:
    explicit WaveController(ILog& log);

    void Init(IGridCreator& gridCreator, IPendingCellmanager& pendingCellmanager,
              IGameDataSaveManager& gameDataSaveManager, ISaveFieldController& saveFieldController,
              IBorderCellStorage& borderCellStorage, IEnemyController& enemyController,
              ILevelManager& levelManager, IPlayerCellsStorage& playerCellsStorage,
              IAnalyticManager& analyticManager, ISaveLoadController& saveLoadController);

    void StartWave() override;
    void SetupWaves(bool newLevel, const LevelData& levelData) override;
    void HitCell(GridCell* cell) override;
    Event<>& OnAllWavesComplete() override { return _onAllWavesComplete; }
    Event<std::int32_t, std::int32_t>& OnWaveStart() override { return _onWaveStart; }
    Event<std::int32_t, std::int32_t>& OnEnemyChange() override { return _onEnemyChange; }
    std::optional<std::int32_t> WaveEnemies(std::int32_t wave) const override;

    // Raised with the cell whose last zombie of the current wave is dead.
    Event<const GridCellPtr&>& OnCellClear() { return _onCellClear; }
    // Cells and zombies left in the current wave; 0 when it has no entry.
    std::int32_t CellCount() const;
    std::int32_t EnemyLeft() const;
    void ClearCell(GridCell* gridCell);
    // A cell that became the player's while it still held zombies leaves its wave.
    void CheckForceSkip(Int2 cellindex);
    void SentWaveEvent(bool start);

    std::int32_t curWave() const { return _curWave; }
    std::int32_t maxWaveCount() const { return _maxWaveCount; }
    const std::map<std::int32_t, WaveInfo>& WaveTable() const { return _waveInfo; }

  private:
    void SetFieldData(const LevelData& levelData);
    void CompleteWave(bool sentEvent);
    void OnAllWaveComplete();
    void RaiseEnemyChange();
    // The current wave's entry, or nullptr when the table has none.
    WaveInfo* CurrentEntry();
    const WaveInfo* CurrentEntry() const;

    ILog& _log;
    std::map<std::int32_t, WaveInfo> _waveInfo;
    std::int32_t _curWave = -1;
    std::int32_t _maxWaveCount = 0;
    GridData _gridCells;
    IGameDataSaveManager* _gameDataSaveManager = nullptr;
    ISaveFieldController* _saveFieldController = nullptr;
    IEnemyController* _enemyController = nullptr;
    IBorderCellStorage* _borderCellStorage = nullptr;
    IAnalyticManager* _analyticManager = nullptr;
    ILevelManager* levelManager = nullptr;
    ISaveLoadController* saveLoadController = nullptr;

    Event<> _onAllWavesComplete;
    Event<std::int32_t, std::int32_t> _onWaveStart;
    Event<std::int32_t, std::int32_t> _onEnemyChange;
    Event<const GridCellPtr&> _onCellClear;
    SubscriptionBag _subscriptions;
};

}  // namespace rr
