/*
 * Keeps the border cells as a list of shared pointers in the order they were added, each cell at
 * most once. A change updates the list first, then tells the listeners, then the save controller,
 * so listeners already see the new list.
 */
#include "field/BorderCellStorage.h"

#include <algorithm>

#include "field/IGridCreator.h"
#include "field/ISaveFieldController.h"

namespace rr {

BorderCellStorage::BorderCellStorage(IGridCreator& gridCreator,
                                     ISaveFieldController& saveFieldController)
    : saveFieldController_(saveFieldController) {
    // A new grid empties the list without removal events or save calls.
    subscriptions_.Add(gridCreator.onGridCreated().Subscribe([this](const GridData&) { Clear(); }));
}

void BorderCellStorage::MakeRoomForLoop(const LoopReach& reach) {
    borders_.reserve(reach.cellsAround);
}

void BorderCellStorage::Clear() {
    borders_.clear();
}

bool BorderCellStorage::IsBorder(const GridCell* cell) const {
    // Compares addresses, not grid positions, in a linear search; null is never found, as AddCell
    // refuses it.
    return std::any_of(borders_.begin(), borders_.end(),
                       [cell](const GridCellPtr& b) { return b.get() == cell; });
}

void BorderCellStorage::AddCell(const GridCellPtr& cell) {
    if (!cell || IsBorder(cell.get()))
        return;
    // A copy, so the cell outlives a listener that changes the list.
    const GridCellPtr added = cell;
    borders_.push_back(added);
    onBorderAdded_.Raise(added);
    saveFieldController_.AddBorder(added.get());
}

void BorderCellStorage::RemoveCell(const GridCellPtr& cell) {
    if (!cell)
        return;
    const auto it = std::find_if(borders_.begin(), borders_.end(),
                                 [&](const GridCellPtr& b) { return b.get() == cell.get(); });
    if (it == borders_.end())
        return;
    // Holds the cell past the erase, even when the argument refers to the list's own element.
    const GridCellPtr removed = *it;
    borders_.erase(it);
    onBorderRemoved_.Raise(removed);
    saveFieldController_.RemoveBorder(removed.get());
}

}  // namespace rr
