/*
 * Keeps the player's cells twice: as a list in the order they were added and as a flag per grid
 * cell, so that a repeated add is turned away without a search. AddCell and RemoveCell change both
 * together, and a new grid empties the list and sizes the flags anew.
 */
#include "field/CellsStorage.h"

#include <algorithm>
#include <iterator>

#include "field/GridData.h"
#include "field/IGridCreator.h"

namespace rr {

CellsStorage::CellsStorage(IGridCreator& gridCreator) {
    subscriptions_.Add(gridCreator.onGridCreated().Subscribe([this](const GridData& grid) {
        Clear();
        sizeX_ = grid.SizeX();
        sizeY_ = grid.SizeY();
        const std::size_t cells =
            static_cast<std::size_t>(sizeX_) * static_cast<std::size_t>(sizeY_);
        listed_.assign(cells, false);
    }));
}

void CellsStorage::MakeRoomForLoop(const LoopReach& reach) {
    playerCells_.reserve(reach.cells);
}

bool CellsStorage::Listed(Int2 index) const {
    if (InGrid(index))
        return listed_[static_cast<std::size_t>(index.x) * static_cast<std::size_t>(sizeY_) +
                       static_cast<std::size_t>(index.y)];
    // Off the grid, or before the first grid exists, there is no flag to read, so the list itself
    // is searched.
    return std::find(playerCells_.begin(), playerCells_.end(), index) != playerCells_.end();
}

void CellsStorage::SetListed(Int2 index, bool listed) {
    if (InGrid(index))
        listed_[static_cast<std::size_t>(index.x) * static_cast<std::size_t>(sizeY_) +
                static_cast<std::size_t>(index.y)] = listed;
}

void CellsStorage::AddCells(const std::vector<Int2>& cells) {
    for (const Int2 index : cells)
        AddCell(index);
}

void CellsStorage::AddCell(Int2 playerCellIndex) {
    if (Listed(playerCellIndex))
        return;
    playerCells_.push_back(playerCellIndex);
    SetListed(playerCellIndex, true);
    onPlayerCellAdded_.Raise(playerCellIndex);
}

// The cell removed is most often the one just added, which becomes a rail at once, so the
// search runs from the back.
void CellsStorage::RemoveCell(Int2 playerCellIndex) {
    if (!Listed(playerCellIndex))
        return;
    const auto it = std::find(playerCells_.rbegin(), playerCells_.rend(), playerCellIndex);
    // base() of a reverse iterator is one place past its element: with A, B, C listed and B found,
    // it.base() is at C and std::next(it).base() at B.
    if (it != playerCells_.rend())
        playerCells_.erase(std::next(it).base());
    SetListed(playerCellIndex, false);
}

void CellsStorage::Clear() {
    playerCells_.clear();
    listed_.assign(listed_.size(), false);
}

}  // namespace rr
