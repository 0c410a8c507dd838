/*
 * Keeps cleared cells waiting until the rails beside them are free, then hands them to the field
 * modifier. AddCell either captures a cell at once or queues it; the fixed step runs
 * CheckPendingCells, which takes at most one cell off the queue and then lets the modifier settle
 * its planned rails. Both paths share CheckCell for the decision and Capture for the hand-over. A
 * new grid empties the queue, since waiting cells belong to the grid they came from.
 */
#include "field/FieldPendingCellsManager.h"

#include <algorithm>
#include <utility>

#include "field/IFieldModifier.h"
#include "field/IGridCreator.h"
#include "field/ISaveFieldController.h"
#include "grid/DirectionHelper.h"
#include "platform/IUpdateStreams.h"
#include "rails/IRailManager.h"

namespace rr {

FieldPendingCellsManager::FieldPendingCellsManager(IGridCreator& gridCreator,
                                                   IFieldModifier& fieldModifier,
                                                   ISaveFieldController& saveFieldController,
                                                   IRailManager& railManager,
                                                   IUpdateStreams& updateStreams)
    : fieldModifier_(fieldModifier), railManager_(railManager) {
    // The save controller hears of every change first, before the flags do.
    disposable_.Add(onPendingCellAdded_.Subscribe([&saveFieldController](const GridCellPtr& cell) {
        saveFieldController.AddPending(cell.get());
    }));
    disposable_.Add(
        onPendingCellRemoved_.Subscribe([&saveFieldController](const GridCellPtr& cell) {
            saveFieldController.RemovePending(cell.get());
        }));
    disposable_.Add(gridCreator.onGridCreated().Subscribe(
        [this](const GridData& grid) { SetFieldData(grid); }));
    // This already runs CheckPendingCells, and so calls CheckAddedCells, so the field modifier
    // must be usable before this constructor is called.
    SetPendingCells({});
    disposable_.Add(
        updateStreams.Subscribe(UpdateStream::FixedStep, [this] { CheckPendingCells(); }));
}

void FieldPendingCellsManager::SetFieldData(const GridData& gridData) {
    gridData_ = gridData;
    Clear();
}

void FieldPendingCellsManager::MakeRoomForLoop(const LoopReach& reach) {
    pendingCells_.reserve(reach.cells);
}

void FieldPendingCellsManager::Clear() {
    pendingCells_.clear();
}

bool FieldPendingCellsManager::Contains(const GridCell* cell) const {
    return std::any_of(pendingCells_.begin(), pendingCells_.end(),
                       [cell](const GridCellPtr& c) { return c.get() == cell; });
}

// Every neighbouring rail is asked, even after one has said no, so that the
// predicate's subscribers see each rail.
bool FieldPendingCellsManager::CheckCell(const GridCell& cell) const {
    bool result = true;
    for (const Direction d : kOrthogonalDirections) {
        IRailData* rail = railManager_.GetRail(cell.index + DirectionHelper::GetDirection(d));
        if (rail == nullptr)
            continue;
        // No answer at all counts as not clear, so the cell goes on waiting instead of being
        // captured unchecked.
        const std::optional<bool> clear = checkPendingControl_.Invoke(rail);
        if (!clear.has_value())
            return false;
        result = result && *clear;
    }
    return result;
}

// A cell from another grid, or outside this one, has nothing to capture.
void FieldPendingCellsManager::Capture(const GridCell& cell) {
    if (GridCell* target = gridData_.At(cell.index))
        fieldModifier_.AddPlayerCell(target);
}

void FieldPendingCellsManager::AddCell(const GridCellPtr& cell) {
    // A cell waits at most once, compared by identity; null is ignored.
    if (!cell || Contains(cell.get()))
        return;
    // A cell that is clear straight away never enters the list, so neither the added nor the
    // removed event is raised for it.
    if (CheckCell(*cell)) {
        Capture(*cell);
        return;
    }
    pendingCells_.push_back(cell);
    onPendingCellAdded_.Raise(cell);
}

void FieldPendingCellsManager::CheckPendingCells() {
    // Counts down from the newest: with three cells i takes 2, 1, 0, and an empty list skips the
    // body.
    for (std::size_t i = pendingCells_.size(); i-- > 0;) {
        if (!CheckCell(*pendingCells_[i]))
            continue;
        // Held here, as the subscribers and the capture may change the list.
        const GridCellPtr cell = pendingCells_[i];
        pendingCells_.erase(pendingCells_.begin() + static_cast<std::ptrdiff_t>(i));
        onPendingCellRemoved_.Raise(cell);
        Capture(*cell);
        // One capture per call: it re-routes the loop, so earlier answers about neighbouring
        // rails, and the index i itself, may no longer hold.
        break;
    }
    // Runs even when no cell was captured, so planned rails are settled on every step.
    fieldModifier_.CheckAddedCells();
}

void FieldPendingCellsManager::RemoveCell(const GridCellPtr& cell) {
    const auto it = std::find(pendingCells_.begin(), pendingCells_.end(), cell);
    if (it != pendingCells_.end())
        pendingCells_.erase(it);
    onPendingCellRemoved_.Raise(cell);
}

void FieldPendingCellsManager::SetPendingCells(std::vector<GridCellPtr> cells) {
    pendingCells_ = std::move(cells);
    CheckPendingCells();
}

}  // namespace rr
