/*
 * Marks the ground on both sides of a rail: enemy cells outside become borders and cells inside
 * become territory. A new grid from the grid creator replaces the stored grid and sizes, and
 * CheckBorders then turns the rail's position into a cell and steps one cell out and one cell in
 * for each outside direction.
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
    : fieldPositionCellHelper_(fieldPositionCellHelper),
      playerCellsStorage_(playerCellsStorage),
      cellStateController_(cellStateController) {
    gridSubscription_ =
        gridCreator.onGridCreated().Subscribe([this](const GridData& g) { SetFieldData(g); });
}

void FieldBorderChecker::SetFieldData(const GridData& gridData) {
    gridData_ = gridData;
    // Without grid properties both sizes are 0, so Inside turns down every index.
    gridSizeX_ =
        gridData.gridProperties ? static_cast<float>(gridData.gridProperties->gridSizeX) : 0.0f;
    gridSizeY_ =
        gridData.gridProperties ? static_cast<float>(gridData.gridProperties->gridSizeY) : 0.0f;
}

bool FieldBorderChecker::Inside(Int2 index) const {
    return index.x >= 0 && static_cast<float>(index.x) < gridSizeX_ && index.y >= 0 &&
           static_cast<float>(index.y) < gridSizeY_ && gridData_.Contains(index);
}

void FieldBorderChecker::CheckBorders(IRailData& rail) {
    const GridCellPtr& c = fieldPositionCellHelper_.GetcellByPose(rail.position());
    if (!c)
        return;
    for (const Vec3& d : rail.GetOutsideDirection()) {
        // Rounding to nearest, halves to even, turns a diagonal unit direction into 1 or -1.
        const Int2 s{static_cast<std::int32_t>(std::nearbyint(d.x)),
                     static_cast<std::int32_t>(std::nearbyint(d.z))};
        // For a rail at (4, 4) with outside direction (1, 0, 0), o is (5, 4) and i is (3, 4);
        // world z maps to grid y.
        const Int2 o = c->index + s;
        // Just plain enemy cells turn into borders; a player or rail cell outside keeps its state.
        if (Inside(o) && gridData_.At(o)->GetCellState() == CellState::Enemy) {
            cellStateController_.SetState(gridData_.Ptr(o), CellState::EnemyBorder);
        }
        const Int2 i = c->index - s;
        if (Inside(i) && gridData_.At(i)->GetCellState() != CellState::Rail) {
            cellStateController_.SetState(gridData_.Ptr(i), CellState::Player);
        }
    }
}

}  // namespace rr
