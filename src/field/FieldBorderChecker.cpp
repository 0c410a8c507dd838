/*
 * Repaints the cells on both sides of a rail: enemy land outside becomes border, land inside
 * becomes the player's. The grid arrives through the grid-created event, so a check before the
 * first grid finds zero dimensions and changes nothing. CheckBorders turns the rail's position
 * into a cell, then steps once out and once back for each outside direction.
 */
#include "field/FieldBorderChecker.h"

#include <cmath>

#include "field/ICellStateController.h"
#include "field/IFieldPositionCellHelper.h"
#include "field/IGridCreator.h"
#include "rails/IRailData.h"

namespace rr {

FieldBorderChecker::FieldBorderChecker(IGridCreator& gridCreator,
                                       IPlayerCellsStorage& playerCellsStorage,
                                       ICellStateController& cellStateController,
                                       IFieldPositionCellHelper& fieldPositionCellHelper)
    : _fieldPositionCellHelper(fieldPositionCellHelper),
      _playerCellsStorage(playerCellsStorage),
      _cellStateController(cellStateController) {
    _gridSubscription =
        gridCreator.onGridCreated().Subscribe([this](const GridData& g) { SetFieldData(g); });
}

void FieldBorderChecker::SetFieldData(const GridData& gridData) {
    _gridData = gridData;
    GridsizeX =
        gridData.gridProperties ? static_cast<float>(gridData.gridProperties->GridsizeX) : 0.0f;
    GridsizeY =
        gridData.gridProperties ? static_cast<float>(gridData.gridProperties->GridsizeY) : 0.0f;
}

bool FieldBorderChecker::Inside(Int2 index) const {
    return index.x >= 0 && static_cast<float>(index.x) < GridsizeX && index.y >= 0 &&
           static_cast<float>(index.y) < GridsizeY && _gridData.Contains(index);
}

void FieldBorderChecker::CheckBorders(IRailData& rail) {
    const GridCellPtr& c = _fieldPositionCellHelper.GetcellByPose(rail.position());
    if (!c)
        return;
    for (const Vec3& d : rail.GetOutsideDirection()) {
        // Rounding to nearest, halves to even, turns a diagonal unit direction into 1 or -1.
        const Int2 s{static_cast<std::int32_t>(std::nearbyint(d.x)),
                     static_cast<std::int32_t>(std::nearbyint(d.z))};
        // With the rail at (3, 3) and the direction (0.71, 0, 0.71), s is (1, 1): (4, 4) may
        // become border and (2, 2) territory.
        const Int2 o = c->index + s;
        if (Inside(o) && _gridData.At(o)->GetCellState() == CellState::Enemy) {
            _cellStateController.SetState(_gridData.Ptr(o), CellState::EnemyBorder);
        }
        const Int2 i = c->index - s;
        // A border left inside by the loop's move outwards is overwritten too; a rail keeps its
        // state, since the neighbour search goes by it.
        if (Inside(i) && _gridData.At(i)->GetCellState() != CellState::Rail) {
            _cellStateController.SetState(_gridData.Ptr(i), CellState::Player);
        }
    }
}

}  // namespace rr
