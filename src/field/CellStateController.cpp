/*
 * Compares a cell's old state with the new one to decide whether the border and player storages
 * gain or lose it. The storages are updated first and the cell last, so an event raised by a
 * storage finds the old state still on the cell.
 */
#include "field/CellStateController.h"

#include "field/IBorderCellStorage.h"
#include "field/IPlayerCellsStorage.h"

namespace rr {

CellStateController::CellStateController(IBorderCellStorage& borderCellStorage,
                                         IPlayerCellsStorage& playerCellsStorage)
    : borderCellStorage_(borderCellStorage), playerCellsStorage_(playerCellsStorage) {}

void CellStateController::SetState(const GridCellPtr& cell, CellState nextCellState) {
    if (!cell)
        return;
    const CellState current = cell->GetCellState();
    switch (nextCellState) {
        case CellState::Player:
            if (current == CellState::EnemyBorder)
                borderCellStorage_.RemoveCell(cell);
            if (current != CellState::Player)
                playerCellsStorage_.AddCell(cell->index);
            break;
        // From Player to Rail the cell leaves the player list, since its ground now carries a
        // rail.
        case CellState::Rail:
            if (current == CellState::Player)
                playerCellsStorage_.RemoveCell(cell->index);
            break;
        case CellState::EnemyBorder:
            if (current != CellState::EnemyBorder)
                borderCellStorage_.AddCell(cell);
            break;
        case CellState::Enemy:
            break;
    }
    cell->SetCellState(nextCellState);
}

}  // namespace rr
