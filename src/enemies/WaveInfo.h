#pragma once

#include <cstdint>
#include <vector>

#include "platform/Int2.h"

namespace rr {

class GridCell;

// One wave's cells and how many zombies are left in them. EnemyLeft stays the sum of the
// listed cells' counts as long as each cell is added once and taken out after its count
// was spent or zeroed.
class WaveInfo {
  public:
    WaveInfo() = default;
    explicit WaveInfo(std::int32_t totalEnemies) : totalEnemies(totalEnemies) {}

    // Lists the cell once, but adds its count on every call.
    void AddCell(GridCell* cell);
    // Takes a listed cell out of the wave with its whole count and zeroes the count.
    void KillCell(GridCell* cell);
    // One zombie of a listed cell is dead; true exactly when that emptied the cell.
    bool OnCellHit(GridCell* cell);
    // Unlists the cell if listed, and subtracts its count in any case.
    void RemoveCell(GridCell* cell);
    std::int32_t CellsCount() const { return static_cast<std::int32_t>(cellsIndexes.size()); }
    bool Contains(Int2 index) const;

    std::vector<Int2> cellsIndexes;
    std::int32_t enemyLeft = 0;
    // The designed total, from the level asset.
    std::int32_t totalEnemies = 0;
};

}  // namespace rr
