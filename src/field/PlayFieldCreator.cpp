/*
 * Derives the cell states of a loaded field in two passes. The first marks each rail's cell and
 * runs its border check, which supplies the territory cells beside the loop; the second fills the
 * rows between them. The second pass depends on the first, because rail cells are what stop a run.
 */
#include "field/PlayFieldCreator.h"

#include "field/ICellStateController.h"
#include "field/IFieldBorderChecker.h"
#include "field/IPlayerCellsStorage.h"
#include "rails/IRailData.h"

namespace rr {

PlayFieldCreator::PlayFieldCreator(ICellStateController& cellStateController,
                                   IFieldBorderChecker& borderChecker,
                                   IPlayerCellsStorage& playerCellsStorage)
    : _cellStateController(cellStateController),
      _borderChecker(borderChecker),
      _playerCellsStorage(playerCellsStorage) {}

void PlayFieldCreator::CreateField(const std::vector<std::shared_ptr<IRailData>>& rails,
                                   const GridData& gridData) {
    _gridData = gridData;
    for (const auto& rail : rails) {
        if (!rail || !_gridData.Contains(rail->Index()))
            continue;
        _cellStateController.SetState(_gridData.Ptr(rail->Index()), CellState::Rail);
        _borderChecker.CheckBorders(*rail);
    }
    // Only the cells next to the loop start a run; the runs add further cells.
    const std::size_t n = _playerCellsStorage.PlayerCells().size();
    // The count is fixed beforehand and cells are read by position, since SetState can lengthen
    // this list during a run.
    for (std::size_t k = 0; k < n; ++k)
        RunRight(_playerCellsStorage.PlayerCells()[k]);
}

void PlayFieldCreator::RunRight(Int2 start) {
    for (Int2 q = start + Int2{1, 0}; _gridData.Contains(q); q = q + Int2{1, 0}) {
        const CellState state = _gridData.At(q)->GetCellState();
        if (state == CellState::Rail)
            return;
        // Territory cells are passed over without ending the run. From (2,3) with a rail at (5,3),
        // enemy cells (3,3) and (4,3) become territory.
        if (state == CellState::Enemy || state == CellState::EnemyBorder) {
            _cellStateController.SetState(_gridData.Ptr(q), CellState::Player);
        }
    }
}

}  // namespace rr
