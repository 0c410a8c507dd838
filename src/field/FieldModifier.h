#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "field/GridCell.h"
#include "field/GridData.h"
#include "field/IFieldModifier.h"
#include "field/LoopReach.h"
#include "grid/Direction.h"
#include "platform/BlockPool.h"
#include "platform/Event.h"
#include "platform/PoolAllocator.h"
#include "platform/Subscription.h"

namespace rr {

class FakeRail;
class GridCell;
class ICellStateController;
class IFakeCellStorage;
class IFieldBorderChecker;
class IFieldDirectionChecker;
class IFieldPositionCellHelper;
class IGridCreator;
class ILog;
class Random;
class IRailData;
class IRailManager;

// The capture mechanic: a captured cell joins the territory and the loop is moved
// outwards round it, at once through the cell or later through planned rails.
class FieldModifier final : public IFieldModifier {
  public:
    FieldModifier(IGridCreator& gridCreator, IRailManager& railManager,
                  IFieldDirectionChecker& directionChecker, IFieldBorderChecker& borderChecker,
                  IFieldPositionCellHelper& positionCellHelper, IFakeCellStorage& fakeCellStorage,
                  ICellStateController& cellStateController, ILog& log, Random& random);

    void AddPlayerCell(GridCell* gridCell) override;
    Event<>& onFieldUpdate() override { return onFieldUpdate_; }
    void CheckAddedCells() override;

    // Makes the cell a rail when it touches two rails; otherwise, unless ignoreFake,
    // plans a rail there. Tells whether the cell became a rail.
    bool CheckCellToRail(const GridCellPtr& cell, bool ignoreFake);
    // Inserts the cell into the loop between two of its neighbouring rails and cuts
    // off the shorter stretch between them.
    bool CheckConnectionsRail(const GridCellPtr& cell, std::int32_t count,
                              const std::vector<Direction>& dirs);
    // Plans a rail on the cell, attached to its first neighbouring rail if any.
    void CheckUnconnectedRail(const GridCellPtr& cell, std::int32_t count,
                              const std::vector<Direction>& dirs);
    // Gives a planned rail without a neighbour the first rail among dirs.
    void UpdateConnections(FakeRail& frail, const std::vector<Direction>& dirs);
    // Builds every pair of side-by-side planned rails that are both attached. A scan after
    // which nothing has changed that could make a pair would build nothing, so it is
    // skipped: settling runs on every fixed step and each scan costs the square of the
    // number of planned rails.
    void CheckFakeRails();

    void SetFieldData(const GridData& gridData);
    // Makes room for as many planned rails as the loop's reach has cells, a cell being planned
    // at most once at a time, so that planning them in play needs no heap.
    void MakeRoomForLoop(const LoopReach& reach);

  private:
    // Cuts `steps` rails off the loop starting at `first`; their cells become territory.
    void CutOff(IRailData* first, std::int32_t steps);
    // Builds two side-by-side planned rails into the loop between their rails.
    void BuildPair(FakeRail& item, FakeRail& other);
    // A planned rail attached to a rail that a re-routing has since cut off the loop
    // forgets it, so that it can be attached to a rail of the loop again.
    void DropStaleNeighbour(FakeRail& frail);
    std::size_t Slot(Int2 cell) const {
        return static_cast<std::size_t>(cell.x) * static_cast<std::size_t>(gridData_.SizeY()) +
               static_cast<std::size_t>(cell.y);
    }

    IFieldBorderChecker& borderChecker_;
    IFieldPositionCellHelper& positionCellHelper_;
    IRailManager& railManager_;
    IFieldDirectionChecker& directionChecker_;
    IFakeCellStorage& fakeCellStorage_;
    ICellStateController& cellStateController_;
    ILog& log_;
    // Handed to the rails the modifier creates.
    Random& random_;
    GridData gridData_;
    float cellSize_ = 1.0f;
    bool updateField_ = false;
    // Set by every change that can make a new pair: a new grid, a new planned rail, a
    // planned rail given a neighbour, a loop change.
    bool pairsDirty_ = true;
    std::size_t scannedFakes_ = 0;
    Event<> onFieldUpdate_;
    Subscription gridSubscription_;
    // Reused direction lists, so that settling the planned rails every fixed step
    // does not allocate.
    std::vector<Direction> settleDirs_;
    std::vector<Direction> cellDirs_;
    // The planned rails next to the one being paired, reused by every scan.
    // For every cell of the grid the first planned rail on it in list order, and for every
    // planned rail the next one on its cell, or -1; filled and emptied again by every scan.
    std::vector<std::int32_t> fakeHead_;
    std::vector<std::int32_t> fakeNext_;
    std::vector<std::size_t> pairCandidates_;
    // Counts the changes of the loop, which change the cells' states.
    std::uint64_t loopChanges_ = 0;
    // The memory of the planned rails, made ready with each grid.
    std::shared_ptr<BlockPool> fakeBlocks_;
};

}  // namespace rr
