#include "field/PendingCellsLoader.h"

#include <algorithm>
#include <vector>

#include "field/FieldSaveData.h"
#include "field/IPendingCellManager.h"

namespace rr {

namespace {

// Offers every index of one saved list. A capture made while loading can take
// an index out of the live list (a planned rail that got built), so the walk
// runs over a copy, and skips only the indices that are no longer in the live
// list: walking the live list by position would pass over the index after each
// removed one and lose that cell for good. Indices outside the grid come from a
// damaged save and are ignored.
void Offer(const std::vector<Int2>& live, const CellArray& cells,
           IPendingCellManager& pendingCellManager) {
    const std::vector<Int2> saved = live;
    for (const Int2 index : saved) {
        if (std::find(live.begin(), live.end(), index) == live.end())
            continue;
        if (index.x < 0 || index.y < 0 || static_cast<std::size_t>(index.x) >= cells.size() ||
            static_cast<std::size_t>(index.y) >= cells[static_cast<std::size_t>(index.x)].size())
            continue;
        const GridCellPtr& cell =
            cells[static_cast<std::size_t>(index.x)][static_cast<std::size_t>(index.y)];
        if (cell)
            pendingCellManager.AddCell(cell);
    }
}

}  // namespace

void PendingCellsLoader::LoadPendingCells(const FieldSaveData& saveData,
                                          const CellArray& GridCells) {
    Offer(saveData.cellsData.fakes, GridCells, pendingCellManager_);
    Offer(saveData.cellsData.pendings, GridCells, pendingCellManager_);
}

}  // namespace rr
