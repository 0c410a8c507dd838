#pragma once

#include <memory>

#include "IndexedPendingCells.h"
#include "IndexedPlannedRails.h"
#include "WaveTableRecorder.h"
#include "enemies/WaveCreator.h"
#include "engine/CapturingLog.h"
#include "engine/MemoryKeyValueStore.h"
#include "field/BorderCellStorage.h"
#include "field/CellStateController.h"
#include "field/CellsStorage.h"
#include "field/FieldBorderChecker.h"
#include "field/FieldPositionCellHelper.h"
#include "field/GridCreator.h"
#include "field/PlayFieldCreator.h"
#include "field/RailmanagerN.h"
#include "field/SaveFieldDataController.h"
#include "field/SaveStartlevelDataController.h"
#include "platform/Random.h"

namespace rr {

class ILevelManager;
class IRailFabric;

// The game's own field and wave services, wired in the game's order but without a scene:
// the rails get no drawn pieces and nothing is stored. A level text built here comes out
// exactly as the game builds it.
class HeadlessField {
  public:
    HeadlessField();
    ~HeadlessField();
    HeadlessField(const HeadlessField&) = delete;
    HeadlessField& operator=(const HeadlessField&) = delete;

    // Builds the grid, the loop, the territory and the borders from the field, as the
    // field loader does; the field's border records gain every new border cell.
    void Load(const FieldSaveDataPtr& field, const LevelStartDataPtr& start);
    // Divides the loaded field into waves as a new level does and fills the wave table.
    void CreateWaves(const LevelData& level);

    const GridData& Grid() const { return _grid; }
    const FieldSaveDataPtr& Field() const { return saveField.SaveFieldData(); }
    const std::map<std::int32_t, WaveInfo>& Table() const { return waves.table; }

  private:
    CapturingLog log;
    Random random;
    MemoryKeyValueStore store;
    SaveFieldDataController saveField{false, false, store, log};
    SaveStartlevelDataController startData;
    FieldPositionCellHelper positions{log};
    GridCreator gridCreator{positions};
    std::unique_ptr<IRailFabric> pieces;
    RailmanagerN railManager;
    CellsStorage playerCells{gridCreator};
    BorderCellStorage borders{gridCreator, saveField};
    CellStateController cellStates{borders, playerCells};
    FieldBorderChecker borderChecker{gridCreator, playerCells, cellStates, positions};
    PlayFieldCreator playField{cellStates, borderChecker, playerCells};
    IndexedPendingCells pending;
    IndexedPlannedRails planned;
    WaveTableRecorder waves{gridCreator};
    std::unique_ptr<ILevelManager> levels;
    WaveCreator creator;
    GridData _grid;
};

}  // namespace rr
