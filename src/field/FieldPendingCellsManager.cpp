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
    : _fieldModifier(fieldModifier), _railManager(railManager) {
    // The save controller hears of every change first, before the flags do.
    _disposable.Add(_onPendingcellAdded.Subscribe([&saveFieldController](const GridCellPtr& cell) {
        saveFieldController.Addpending(cell.get());
    }));
    _disposable.Add(_onPendicCellRemoved.Subscribe([&saveFieldController](const GridCellPtr& cell) {
        saveFieldController.RemovePending(cell.get());
    }));
    _disposable.Add(gridCreator.onGridCreated().Subscribe(
        [this](const GridData& grid) { SetFieldData(grid); }));
    SetPendingCells({});
    _disposable.Add(
        updateStreams.Subscribe(UpdateStream::FixedStep, [this] { CheckPendingCells(); }));
}

void FieldPendingCellsManager::SetFieldData(const GridData& gridData) {
    _gridData = gridData;
    Clear();
}

void FieldPendingCellsManager::MakeRoomForLoop(const LoopReach& reach) {
    _pendingCells.reserve(reach.cells);
}

void FieldPendingCellsManager::Clear() {
    _pendingCells.clear();
}

bool FieldPendingCellsManager::Contains(const GridCell* cell) const {
    return std::any_of(_pendingCells.begin(), _pendingCells.end(),
                       [cell](const GridCellPtr& c) { return c.get() == cell; });
}

// Every neighbouring rail is asked, even after one has said no, so that the
// predicate's subscribers see each rail.
bool FieldPendingCellsManager::CheckCell(const GridCell& cell) const {
    bool result = true;
    for (const Direction d : kOrthogonalDirections) {
        IRailData* rail = _railManager.Getrail(cell.index + DirectionHelper::GetDirection(d));
        if (rail == nullptr)
            continue;
        const std::optional<bool> clear = _checkPendingControl.Invoke(rail);
        if (!clear.has_value())
            return false;
        result = result && *clear;
    }
    return result;
}

// A cell from another grid, or outside this one, has nothing to capture.
void FieldPendingCellsManager::Capture(const GridCell& cell) {
    if (GridCell* target = _gridData.At(cell.index))
        _fieldModifier.AddPlayerCell(target);
}

void FieldPendingCellsManager::AddCell(const GridCellPtr& cell) {
    if (!cell || Contains(cell.get()))
        return;
    if (CheckCell(*cell)) {
        Capture(*cell);
        return;
    }
    _pendingCells.push_back(cell);
    _onPendingcellAdded.Raise(cell);
}

void FieldPendingCellsManager::CheckPendingCells() {
    for (std::size_t i = _pendingCells.size(); i-- > 0;) {
        if (!CheckCell(*_pendingCells[i]))
            continue;
        // Held here, as the subscribers and the capture may change the list.
        const GridCellPtr cell = _pendingCells[i];
        _pendingCells.erase(_pendingCells.begin() + static_cast<std::ptrdiff_t>(i));
        _onPendicCellRemoved.Raise(cell);
        Capture(*cell);
        break;
    }
    _fieldModifier.CheckAddedCells();
}

void FieldPendingCellsManager::RemoveCell(const GridCellPtr& cell) {
    const auto it = std::find(_pendingCells.begin(), _pendingCells.end(), cell);
    if (it != _pendingCells.end())
        _pendingCells.erase(it);
    _onPendicCellRemoved.Raise(cell);
}

void FieldPendingCellsManager::SetPendingCells(std::vector<GridCellPtr> cells) {
    _pendingCells = std::move(cells);
    CheckPendingCells();
}

}  // namespace rr
