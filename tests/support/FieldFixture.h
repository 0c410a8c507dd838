#pragma once

#include <memory>
#include <vector>

#include "engine/CapturingLog.h"
#include "engine/MemoryKeyValueStore.h"
#include "engine/UpdateStreams.h"
#include "field/BorderCellStorage.h"
#include "field/CellStateController.h"
#include "field/CellsStorage.h"
#include "field/FakeRailsStorage.h"
#include "field/FieldBorderChecker.h"
#include "field/FieldDirectionChecker.h"
#include "field/FieldModifier.h"
#include "field/FieldPendingCellsManager.h"
#include "field/FieldPositionCellHelper.h"
#include "field/FieldSaveData.h"
#include "field/GridCreator.h"
#include "field/PendingCellsLoader.h"
#include "field/PlayFieldCreator.h"
#include "field/RailManager.h"
#include "field/SaveFieldDataController.h"
#include "grid/DirectionHelper.h"
#include "platform/Random.h"
#include "rails/IRailData.h"
#include "support/CountingRailFabric.h"

namespace rr::test {

// The field services of one scene, wired in the game's order over an in-memory
// store, without props, zone plane or enemies. Scenario tests load a field into it
// and drive captures through the modifier or the pending-cell manager.
class FieldFixture {
  public:
    FieldFixture();

    // A field whose loop runs through `loop` in travel order (outside on the left)
    // on a grid of the given size, with no border, pending or planned cells.
    static FieldSaveDataPtr MakeField(std::int32_t gridX, std::int32_t gridY,
                                      const std::vector<Int2>& loop);
    // The cells of a w x h rectangle's edge from (x0, y0) clockwise: up the left
    // side first, so that the outside lies on the travel direction's left.
    static std::vector<Int2> Rectangle(std::int32_t x0, std::int32_t y0, std::int32_t w,
                                       std::int32_t h);

    // Builds the field as the field loader does: grid, loop, cells, pending cells.
    void Load(const FieldSaveDataPtr& data);

    GridCell* Cell(Int2 index) const { return grid.At(index); }
    CellState State(Int2 index) const { return grid.At(index)->GetCellState(); }
    // Hands a cell straight to the field modifier, as a capture does.
    void Capture(Int2 index) { modifier.AddPlayerCell(grid.At(index)); }
    // One fixed physics step of the scene.
    void FixedStep() { streams.Run(UpdateStream::FixedStep); }

    // The loop's cells in travel order from `start`, at most `limit` of them.
    std::vector<Int2> LoopFrom(Int2 start, std::size_t limit = 100000) const;
    // The rails that still have a piece on the field.
    std::vector<const IRailData*> LiveRails() const;
    const FieldSaveData& Saved() const { return *saveField.SaveFieldData(); }

    CapturingLog log;
    MemoryKeyValueStore store;
    UpdateStreams streams;
    DirectionHelper directionHelper;
    Random random;
    FieldPositionCellHelper positionHelper{log};
    GridCreator gridCreator{positionHelper};
    CountingRailFabric railFabric;
    SaveFieldDataController saveField{true, true, store, log};
    RailManager railManager{railFabric, positionHelper, saveField, log, random};
    CellsStorage playerCells{gridCreator};
    BorderCellStorage borders{gridCreator, saveField};
    FakeRailsStorage fakes{gridCreator, saveField};
    CellStateController cellState{borders, playerCells};
    FieldBorderChecker borderChecker{gridCreator, playerCells, cellState, positionHelper};
    PlayFieldCreator playFieldCreator{cellState, borderChecker, playerCells};
    FieldDirectionChecker directionChecker{gridCreator};
    FieldModifier modifier{gridCreator,    railManager, directionChecker, borderChecker,
                           positionHelper, fakes,       cellState,        log,
                           random};
    FieldPendingCellsManager pending{gridCreator, modifier, saveField, railManager, streams};
    PendingCellsLoader pendingLoader{pending};

    GridData grid;
    std::vector<RailPtr> loadedRails;
    std::int32_t fieldUpdates = 0;

  private:
    Subscription fieldUpdateCount_;
};

}  // namespace rr::test
