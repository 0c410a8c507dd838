/*
 * Keeps the latest created grid and, when SetupWaves is called, groups its marked cells into a
 * table by wave number.
 */
#include "WaveTableRecorder.h"

#include "field/IGridCreator.h"

namespace rr {

WaveTableRecorder::WaveTableRecorder(IGridCreator& gridCreator) {
    // The grid must have been announced before SetupWaves runs, which reads this member.
    subscriptions_.Add(
        gridCreator.onGridCreated().Subscribe([this](const GridData& grid) { grid_ = grid; }));
}

void WaveTableRecorder::SetupWaves(bool, const LevelData& levelData) {
    table.clear();
    for (std::int32_t x = 0; x < grid_.SizeX(); ++x) {
        for (std::int32_t y = 0; y < grid_.SizeY(); ++y) {
            GridCell* cell = grid_.At({x, y});
            // Cells with wave number -1 or inside the player's territory belong to no wave.
            if (cell->GetWaveCount() == -1 || cell->GetCellState() == CellState::Player)
                continue;
            auto it = table.find(cell->GetWaveCount());
            if (it == table.end()) {
                const auto w = static_cast<std::size_t>(cell->GetWaveCount());
                // A wave without a listed total starts from 0.
                const std::int32_t total =
                    w < levelData.enemiesPerWave.size() ? levelData.enemiesPerWave[w] : 0;
                it = table.emplace(cell->GetWaveCount(), WaveInfo(total)).first;
            }
            it->second.AddCell(cell);
        }
    }
}

}  // namespace rr
