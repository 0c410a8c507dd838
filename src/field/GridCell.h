#pragma once

#include <cstdint>
#include <memory>

#include "field/CellState.h"
#include "platform/Int2.h"
#include "platform/Vec.h"

namespace rr {

class CellChanges;

// One cell of the play field. Cells are shared by every service that holds the
// grid and compared by identity.
class GridCell {
  public:
    GridCell(Vec3 centerPose, float halfSize, Int2 index)
        : centerPose(centerPose), halfSize(halfSize), index(index) {}

    // Back to a fresh cell: no wave, enemy ground. The centre and the zombie count stay.
    void Refresh() {
        SetWaveCount(-1);
        SetCellState(CellState::Enemy);
    }

    CellState GetCellState() const { return cellState_; }
    void SetCellState(CellState state) {
        if (state == cellState_)
            return;
        cellState_ = state;
        if (changes_)
            NoteChange();
    }

    // The wave whose zombies come from this cell, -1 for none.
    std::int32_t GetWaveCount() const { return waveCount_; }
    void SetWaveCount(std::int32_t wave) {
        if (wave == waveCount_)
            return;
        waveCount_ = wave;
        if (changes_)
            NoteChange();
    }

    Vec3 centerPose;
    float halfSize;
    Int2 index;
    std::int32_t enemyCount = 0;

  private:
    friend class CellChanges;

    void NoteChange();

    std::int32_t waveCount_ = -1;
    CellState cellState_ = CellState::Enemy;
    // The list that is told when the state or the wave changes, set by that list itself.
    CellChanges* changes_ = nullptr;
};

using GridCellPtr = std::shared_ptr<GridCell>;

}  // namespace rr
