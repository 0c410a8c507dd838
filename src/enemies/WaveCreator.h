#pragma once

#include <cstdint>
#include <vector>

#include "enemies/IWavesCreator.h"
#include "field/GridData.h"
#include "platform/Subscription.h"

namespace rr {

class GridCell;
class IFakeCellStorage;
class IFieldPositionCellHelper;
class IGridCreator;
class ILevelManager;
class IPendingCellManager;
class ISaveFieldController;
class ISaveStartLevelDataController;
class IWaveController;

// Grows square rings of cells outwards from the start loop and hands each wave its
// rings: ring cells still held by the enemy get the wave and its zombies per cell.
// The saved border counts then replace the computed ones, and the wave controller
// is set up.
class WaveCreator final : public IWavesCreator {
  public:
    WaveCreator(IGridCreator& gridCreator,
                ISaveStartLevelDataController& saveStartLevelDataController,
                ISaveFieldController& saveFieldController,
                IFieldPositionCellHelper& positionCellHelper, IWaveController& waveController,
                ILevelManager& levelManager, IPendingCellManager& pendingCellManager,
                IFakeCellStorage& fakeCellStorage);

    void CreateWaves(const LevelData& levelData, bool newLevel) override;

  private:
    // Grows the ring after lastCircle for wave w, looking back exactly two rings.
    void GenerateWaveRepeatFromSave(std::int32_t w);
    // Enemy ground that is neither pending nor a planned rail.
    bool IsHeldByEnemy(const GridCell& cell) const;
    void Assign(GridCell& cell, std::int32_t wave);
    std::int32_t& RingOf(const GridCell& cell);

    std::vector<GridCell*> lastCircle_;
    std::vector<GridCell*> prelastCircle_;
    GridData gridCells_;
    // The newest ring each cell joined, by cell, so that the look-back needs no search:
    // the ignore cells are ring 0, the first ring 1, and so on.
    std::vector<std::int32_t> ringOf_;
    std::int32_t lastRing_ = 0;
    const LevelData* levelData_ = nullptr;
    ISaveStartLevelDataController& saveStartLevelDataController_;
    ISaveFieldController& saveFieldController_;
    IFieldPositionCellHelper& positionCellHelper_;
    IWaveController& waveController_;
    IPendingCellManager& pendingCellManager_;
    IFakeCellStorage& fakeCellStorage_;
    SubscriptionBag subscriptions_;
};

}  // namespace rr
