#include "field/LoopReach.h"

namespace rr {

namespace {

bool Reached(const GridCell& cell, std::int32_t lastWave) {
    const CellState state = cell.GetCellState();
    if (state == CellState::Player || state == CellState::Rail)
        return true;
    const std::int32_t wave = cell.GetWaveCount();
    return wave >= 0 && wave <= lastWave;
}

}  // namespace

LoopReach LoopReach::OfWaves(const GridData& grid, std::int32_t lastWave,
                             std::size_t pendingCells) {
    LoopReach reach;
    for (std::int32_t x = 0; x < grid.SizeX(); ++x) {
        for (std::int32_t y = 0; y < grid.SizeY(); ++y) {
            const GridCell* cell = grid.At(Int2(x, y));
            if (cell != nullptr && Reached(*cell, lastWave))
                ++reach.cells;
        }
    }
    for (const unsigned char flag : AroundFlags(grid, lastWave))
        reach.cellsAround += flag;
    // A pending cell of an earlier wave keeps no wave of its own once the waves are made again
    // from a save; it is counted on top, with a neighbour of its own for each side.
    reach.cells += pendingCells;
    reach.cellsAround += 9 * pendingCells;
    return reach;
}

std::vector<unsigned char> LoopReach::AroundFlags(const GridData& grid, std::int32_t lastWave) {
    const std::int32_t sizeX = grid.SizeX();
    const std::int32_t sizeY = grid.SizeY();
    std::vector<unsigned char> around(
        static_cast<std::size_t>(sizeX) * static_cast<std::size_t>(sizeY), 0);
    for (std::int32_t x = 0; x < sizeX; ++x) {
        for (std::int32_t y = 0; y < sizeY; ++y) {
            const GridCell* cell = grid.At(Int2(x, y));
            if (cell == nullptr || !Reached(*cell, lastWave))
                continue;
            for (std::int32_t nx = x - 1; nx <= x + 1; ++nx) {
                for (std::int32_t ny = y - 1; ny <= y + 1; ++ny) {
                    if (grid.Contains(Int2(nx, ny)))
                        around[static_cast<std::size_t>(nx) * static_cast<std::size_t>(sizeY) +
                               static_cast<std::size_t>(ny)] = 1;
                }
            }
        }
    }
    return around;
}

}  // namespace rr
