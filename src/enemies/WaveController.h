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
class IPendingCellManager;
class IPlayerCellsStorage;
class ISaveFieldController;
class ISaveLoadController;

// Runs the waves of a level: one table entry per wave, built from the cells the wave creator
// marked; every kill is booked on its cell, an emptied cell goes to capture, an emptied
// wave is saved and the next one started, and the last one completes the level.
class WaveController final : public IWaveController {
  public:
    explicit WaveController(ILog& log);

    void Init(IGridCreator& gridCreator, IPendingCellManager& pendingCellManager,
              IGameDataSaveManager& gameDataSaveManager, ISaveFieldController& saveFieldController,
              IBorderCellStorage& borderCellStorage, IEnemyController& enemyController,
              ILevelManager& levelManager, IPlayerCellsStorage& playerCellsStorage,
              IAnalyticManager& analyticManager, ISaveLoadController& saveLoadController);

    void StartWave() override;
    void SetupWaves(bool newLevel, const LevelData& levelData) override;
    void HitCell(GridCell* cell) override;
    Event<>& OnAllWavesComplete() override { return onAllWavesComplete_; }
    Event<std::int32_t, std::int32_t>& OnWaveStart() override { return onWaveStart_; }
    Event<std::int32_t, std::int32_t>& OnEnemyChange() override { return onEnemyChange_; }
    std::optional<std::int32_t> WaveEnemies(std::int32_t wave) const override;

    // Raised with the cell whose last zombie of the current wave is dead.
    Event<const GridCellPtr&>& OnCellClear() { return onCellClear_; }
    // Cells and zombies left in the current wave; 0 when it has no entry.
    std::int32_t CellCount() const;
    std::int32_t EnemyLeft() const;
    void ClearCell(GridCell* gridCell);
    // A cell that became the player's while it still held zombies leaves its wave.
    void CheckForceSkip(Int2 cellIndex);
    void SentWaveEvent(bool start);

    std::int32_t curWave() const { return curWave_; }
    std::int32_t maxWaveCount() const { return maxWaveCount_; }
    const std::map<std::int32_t, WaveInfo>& WaveTable() const { return waveInfo_; }

  private:
    void SetFieldData(const LevelData& levelData);
    void CompleteWave(bool sentEvent);
    void OnAllWaveComplete();
    void RaiseEnemyChange();
    // The current wave's entry, or nullptr when the table has none.
    WaveInfo* CurrentEntry();
    const WaveInfo* CurrentEntry() const;

    ILog& log_;
    std::map<std::int32_t, WaveInfo> waveInfo_;
    std::int32_t curWave_ = -1;
    std::int32_t maxWaveCount_ = 0;
    GridData gridCells_;
    IGameDataSaveManager* gameDataSaveManager_ = nullptr;
    ISaveFieldController* saveFieldController_ = nullptr;
    IEnemyController* enemyController_ = nullptr;
    IBorderCellStorage* borderCellStorage_ = nullptr;
    IAnalyticManager* analyticManager_ = nullptr;
    ILevelManager* levelManager_ = nullptr;
    ISaveLoadController* saveLoadController_ = nullptr;

    Event<> onAllWavesComplete_;
    Event<std::int32_t, std::int32_t> onWaveStart_;
    Event<std::int32_t, std::int32_t> onEnemyChange_;
    Event<const GridCellPtr&> onCellClear_;
    SubscriptionBag subscriptions_;
};

}  // namespace rr
