#include "field/CellsStorage.h"

#include <algorithm>

#include "field/IGridCreator.h"

namespace rr {

CellsStorage::CellsStorage(IGridCreator& gridCreator) {
    _subscriptions.Add(gridCreator.onGridCreated().Subscribe([this](const GridData&) { Clear(); }));
}

void CellsStorage::AddCells(const std::vector<Int2>& cells) {
    for (const Int2 index : cells)
        AddCell(index);
}

void CellsStorage::AddCell(Int2 playerCellIndex) {
    if (std::find(_playerCells.begin(), _playerCells.end(), playerCellIndex) != _playerCells.end())
        return;
    _playerCells.push_back(playerCellIndex);
    _onPlayerCellAdded.Raise(playerCellIndex);
}

void CellsStorage::RemoveCell(Int2 playerCellIndex) {
    const auto it = std::find(_playerCells.begin(), _playerCells.end(), playerCellIndex);
    if (it != _playerCells.end())
        _playerCells.erase(it);
}

void CellsStorage::Clear() {
    _playerCells.clear();
}

}  // namespace rr
