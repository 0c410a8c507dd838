#include "field/CellsStorage.h"

#include <algorithm>
#include <iterator>

#include "field/GridData.h"
#include "field/IGridCreator.h"

namespace rr {

CellsStorage::CellsStorage(IGridCreator& gridCreator) {
    _subscriptions.Add(gridCreator.onGridCreated().Subscribe([this](const GridData& grid) {
        Clear();
        _sizeX = grid.SizeX();
        _sizeY = grid.SizeY();
        const std::size_t cells =
            static_cast<std::size_t>(_sizeX) * static_cast<std::size_t>(_sizeY);
        _listed.assign(cells, false);
    }));
}

void CellsStorage::MakeRoomForLoop(const LoopReach& reach) {
    _playerCells.reserve(reach.cells);
}

bool CellsStorage::Listed(Int2 index) const {
    if (InGrid(index))
        return _listed[static_cast<std::size_t>(index.x) * static_cast<std::size_t>(_sizeY) +
                       static_cast<std::size_t>(index.y)];
    return std::find(_playerCells.begin(), _playerCells.end(), index) != _playerCells.end();
}

void CellsStorage::SetListed(Int2 index, bool listed) {
    if (InGrid(index))
        _listed[static_cast<std::size_t>(index.x) * static_cast<std::size_t>(_sizeY) +
                static_cast<std::size_t>(index.y)] = listed;
}

void CellsStorage::AddCells(const std::vector<Int2>& cells) {
    for (const Int2 index : cells)
        AddCell(index);
}

void CellsStorage::AddCell(Int2 playerCellIndex) {
    if (Listed(playerCellIndex))
        return;
    _playerCells.push_back(playerCellIndex);
    SetListed(playerCellIndex, true);
    _onPlayerCellAdded.Raise(playerCellIndex);
}

// The cell removed is most often the one just added, which becomes a rail at once, so the
// search runs from the back.
void CellsStorage::RemoveCell(Int2 playerCellIndex) {
    if (!Listed(playerCellIndex))
        return;
    const auto it = std::find(_playerCells.rbegin(), _playerCells.rend(), playerCellIndex);
    if (it != _playerCells.rend())
        _playerCells.erase(std::next(it).base());
    SetListed(playerCellIndex, false);
}

void CellsStorage::Clear() {
    _playerCells.clear();
    _listed.assign(_listed.size(), false);
}

}  // namespace rr
