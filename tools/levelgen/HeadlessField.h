#pragma once

#include <memory>

#include "IndexedPendingCells.h"
#include "IndexedPlannedRails.h"
#include "WaveTableRecorder.h"
#include "enemies/WaveCreator.h"
#include "engine/CapturingLog.h"
#include "engine/MemoryKeyValueStore.h"
#include "main/PartialGame.h"

namespace rr {

class ILevelManager;

// The game's own field and wave services, wired as the game wires them over a store of its
// own, which is never saved. A level text built here comes out exactly as the game builds it.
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

    const GridData& Grid() const { return grid_; }
    const FieldSaveDataPtr& Field() const {
        return game_.saves.saveFieldController->SaveFieldData();
    }
    const std::map<std::int32_t, WaveInfo>& Table() const { return waves_.table; }

  private:
    CapturingLog log_;
    MemoryKeyValueStore store_;
    PartialGame game_{store_, log_, 1};
    IndexedPendingCells pending_;
    IndexedPlannedRails planned_;
    WaveTableRecorder waves_{*game_.field.gridCreator};
    std::unique_ptr<ILevelManager> levels_;
    WaveCreator creator_;
    GridData grid_;
};

}  // namespace rr
