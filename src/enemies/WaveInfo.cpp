/*
 * Keeps a wave's cell list and its running zombie total in step with the counts stored in the
 * cells themselves, matching cells by index with a linear search.
 */
#include "enemies/WaveInfo.h"

#include <algorithm>

#include "field/GridCell.h"

namespace rr {

bool WaveInfo::Contains(Int2 index) const {
    return std::find(cellsIndexes.begin(), cellsIndexes.end(), index) != cellsIndexes.end();
}

void WaveInfo::AddCell(GridCell* cell) {
    if (!cell)
        return;
    if (!Contains(cell->index))
        cellsIndexes.push_back(cell->index);
    enemyLeft += cell->enemyCount;
}

bool WaveInfo::OnCellHit(GridCell* cell) {
    if (!cell || !Contains(cell->index))
        return false;
    --cell->enemyCount;
    --enemyLeft;
    return cell->enemyCount == 0;
}

void WaveInfo::RemoveCell(GridCell* cell) {
    if (!cell)
        return;
    auto it = std::find(cellsIndexes.begin(), cellsIndexes.end(), cell->index);
    if (it != cellsIndexes.end())
        cellsIndexes.erase(it);
    enemyLeft -= cell->enemyCount;
}

void WaveInfo::KillCell(GridCell* cell) {
    if (!cell || !Contains(cell->index))
        return;
    // RemoveCell subtracts the cell's current count, so zeroing must come after it: with 3 zombies
    // left, enemyLeft drops by 3, not 0.
    RemoveCell(cell);
    cell->enemyCount = 0;
}

}  // namespace rr
