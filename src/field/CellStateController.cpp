/*
 * Moves a cell from its current state to the next one: the two states decide which storage gains
 * or loses the cell, and then the new state is written to the cell itself.
 */
#include "field/CellStateController.h"

#include "field/IBorderCellStorage.h"
#include "field/IPlayerCellsStorage.h"

namespace rr {

CellStateController::CellStateController(IBorderCellStorage& borderCellStorage,
                                         IPlayerCellsStorage& playerCellsStorage)
    : _borderCellStorage(borderCellStorage), _playerCellsStorage(playerCellsStorage) {}

void CellStateController::SetState(const GridCellPtr& cell, CellState nextCellState) {
    if (!cell)
        return;
    const CellState current = cell->GetCellState();
    switch (nextCellState) {
        case CellState::Player:
            if (current == CellState::EnemyBorder)
                _borderCellStorage.RemoveCell(cell);
            // Skipped for a cell that is already the player's; a border cell has left the border
            // storage by now, so it is not in both.
            if (current != CellState::Player)
                _playerCellsStorage.AddCell(cell->index);
            break;
        case CellState::Rail:
            if (current == CellState::Player)
                _playerCellsStorage.RemoveCell(cell->index);
            break;
        case CellState::EnemyBorder:
            if (current != CellState::EnemyBorder)
                _borderCellStorage.AddCell(cell);
            break;
        case CellState::Enemy:
            break;
    }
    // Written last, so the storages are called while the cell still reports its old state.
    cell->SetCellState(nextCellState);
}

}  // namespace rr
