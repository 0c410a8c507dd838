#pragma once

#include <cstdint>

#include "field/GridCell.h"

namespace rr {

// A border cell paired with the zombies it has still to release.
struct EnemyBorder {
    EnemyBorder(GridCellPtr gridCell, std::int32_t count)
        : gridCell(std::move(gridCell)), enemyCount(count) {}

    GridCellPtr gridCell;
    std::int32_t enemyCount;
};

}  // namespace rr
