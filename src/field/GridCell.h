#pragma once

#include <cstdint>
#include <memory>

#include "field/CellState.h"
#include "platform/Int2.h"
#include "platform/Vec.h"

namespace rr {

// One cell of the play field. Cells are shared by every service that holds the
// grid and compared by identity.
class GridCell {
  public:
    GridCell(Vec3 centerPose_, float halfSize, Int2 index_)
        : centerPose(centerPose_), hafSize(halfSize), index(index_) {}

    // Back to a fresh cell: no wave, enemy ground. The centre and the zombie count stay.
    void Refresh() {
        WaveCount = -1;
        cellState = CellState::Enemy;
    }

    CellState GetCellState() const { return cellState; }
    void SetCellState(CellState state) { cellState = state; }

    Vec3 centerPose;
    float hafSize;
    Int2 index;
    std::int32_t enemyCount = 0;
    std::int32_t WaveCount = -1;
    CellState cellState = CellState::Enemy;
};

using GridCellPtr = std::shared_ptr<GridCell>;

}  // namespace rr
