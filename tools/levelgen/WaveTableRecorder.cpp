#include "WaveTableRecorder.h"

#include "field/IGridCreator.h"

namespace rr {

WaveTableRecorder::WaveTableRecorder(IGridCreator& gridCreator) {
    _subscriptions.Add(
        gridCreator.onGridCreated().Subscribe([this](const GridData& grid) { _grid = grid; }));
}

void WaveTableRecorder::SetupWaves(bool, const LevelData& levelData) {
    table.clear();
    for (std::int32_t x = 0; x < _grid.SizeX(); ++x) {
        for (std::int32_t y = 0; y < _grid.SizeY(); ++y) {
            GridCell* cell = _grid.At({x, y});
            if (cell->GetWaveCount() == -1 || cell->GetCellState() == CellState::Player)
                continue;
            auto it = table.find(cell->GetWaveCount());
            if (it == table.end()) {
                const auto w = static_cast<std::size_t>(cell->GetWaveCount());
                const std::int32_t total =
                    w < levelData.enemiesPerwaves.size() ? levelData.enemiesPerwaves[w] : 0;
                it = table.emplace(cell->GetWaveCount(), WaveInfo(total)).first;
            }
            it->second.AddCell(cell);
        }
    }
}

}  // namespace rr
