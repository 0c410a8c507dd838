/*
 * Turns a loop of rails into cell states in two passes. The first marks each rail's cell and lets
 * the border checker sort the cells beside it, which puts the first territory cells into the
 * player storage; the second starts from those and fills the rows inside the loop.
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
    : cellStateController_(cellStateController),
      borderChecker_(borderChecker),
      playerCellsStorage_(playerCellsStorage) {}

void PlayFieldCreator::CreateField(const std::vector<std::shared_ptr<IRailData>>& rails,
                                   const GridData& gridData) {
    gridData_ = gridData;
    for (const auto& rail : rails) {
        if (!rail || !gridData_.Contains(rail->Index()))
            continue;
        cellStateController_.SetState(gridData_.Ptr(rail->Index()), CellState::Rail);
        borderChecker_.CheckBorders(*rail);
    }
    // Only the cells next to the loop start a run; the runs add further cells.
    const std::size_t n = playerCellsStorage_.PlayerCells().size();
    for (std::size_t k = 0; k < n; ++k)
        RunRight(playerCellsStorage_.PlayerCells()[k]);
}

void PlayFieldCreator::RunRight(Int2 start) {
    for (Int2 q = start + Int2{1, 0}; gridData_.Contains(q); q = q + Int2{1, 0}) {
        const CellState state = gridData_.At(q)->GetCellState();
        if (state == CellState::Rail)
            return;
        // With territory at x = 2, enemy cells at 3 and 4 and a rail at 5, cells 3 and 4 become
        // territory; cells that already are get passed over.
        if (state == CellState::Enemy || state == CellState::EnemyBorder) {
            cellStateController_.SetState(gridData_.Ptr(q), CellState::Player);
        }
    }
}

}  // namespace rr
