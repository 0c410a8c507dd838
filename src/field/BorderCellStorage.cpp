#include "field/BorderCellStorage.h"

#include <algorithm>

#include "field/IGridCreator.h"
#include "field/ISaveFieldController.h"

namespace rr {

BorderCellStorage::BorderCellStorage(IGridCreator& gridCreator,
                                     ISaveFieldController& saveFieldController)
    : _saveFieldController(saveFieldController) {
    _subscriptions.Add(gridCreator.onGridCreated().Subscribe([this](const GridData&) { Clear(); }));
}

void BorderCellStorage::MakeRoomForLoop(const LoopReach& reach) {
    _borders.reserve(reach.cellsAround);
}

void BorderCellStorage::Clear() {
    _borders.clear();
}

bool BorderCellStorage::IsBorder(const GridCell* cell) const {
    return std::any_of(_borders.begin(), _borders.end(),
                       [cell](const GridCellPtr& b) { return b.get() == cell; });
}

void BorderCellStorage::AddCell(const GridCellPtr& cell) {
    if (!cell || IsBorder(cell.get()))
        return;
    // A copy, so the cell outlives a listener that changes the list.
    const GridCellPtr added = cell;
    _borders.push_back(added);
    _onBorderAdded.Raise(added);
    _saveFieldController.AddBorder(added.get());
}

void BorderCellStorage::RemoveCell(const GridCellPtr& cell) {
    if (!cell)
        return;
    const auto it = std::find_if(_borders.begin(), _borders.end(),
                                 [&](const GridCellPtr& b) { return b.get() == cell.get(); });
    if (it == _borders.end())
        return;
    const GridCellPtr removed = *it;
    _borders.erase(it);
    _onBorderRemoved.Raise(removed);
    _saveFieldController.RemoveBorder(removed.get());
}

}  // namespace rr
