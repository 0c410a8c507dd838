#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "field/GridData.h"

namespace rr {

// How much of a grid the loop can take up until the waves up to a given one are over. A cell
// becomes a rail only once it is captured or when it already lies inside the loop, and only the
// current wave's cells are captured, so the cells of the territory, of the loop, of the pending
// list and of the waves so far bound everything that grows with the loop: its rails, the
// territory, the planned and the pending cells. The enemy border lies beside the loop, so those
// cells and their neighbours bound the border.
struct LoopReach {
    // The cells the loop, the territory and the planned and pending cells can stand on.
    std::size_t cells = 0;
    // Those cells and the cells beside them.
    std::size_t cellsAround = 0;

    // The reach until the end of wave lastWave, with pendingCells cells waiting to be captured.
    static LoopReach OfWaves(const GridData& grid, std::int32_t lastWave, std::size_t pendingCells);
    // A flag for every cell of the grid, column after column: 1 for a cell of the reach until
    // the end of wave lastWave (pending cells left out) or beside one, 0 for a cell that stays
    // enemy ground, off the border, until then.
    static std::vector<unsigned char> AroundFlags(const GridData& grid, std::int32_t lastWave);
};

}  // namespace rr
