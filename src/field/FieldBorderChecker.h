#pragma once

#include "field/GridData.h"
#include "field/IFieldBorderChecker.h"
#include "platform/Subscription.h"

namespace rr {

class IGridCreator;
class IPlayerCellsStorage;
class ICellStateController;
class IFieldPositionCellHelper;

// The per-rail border check, used when a field is built and whenever a rail joins
// the loop.
class FieldBorderChecker final : public IFieldBorderChecker {
  public:
    FieldBorderChecker(IGridCreator& gridCreator, IPlayerCellsStorage& playerCellsStorage,
                       ICellStateController& cellStateController,
                       IFieldPositionCellHelper& fieldPositionCellHelper);

    // Along each outside direction of the rail: the enemy cell beyond it becomes a
    // border, the cell on the opposite side becomes territory unless it is a rail.
    // Cells off the grid are left alone.
    void CheckBorders(IRailData& rail) override;

    // Keeps the grid of the level being built and its dimensions.
    void SetFieldData(const GridData& gridData);

  private:
    bool Inside(Int2 index) const;

    GridData gridData_;
    IFieldPositionCellHelper& fieldPositionCellHelper_;
    // Held for the field's wiring; the check itself goes through the state controller.
    [[maybe_unused]] IPlayerCellsStorage& playerCellsStorage_;
    float gridSizeX_ = 0.0f;
    float gridSizeY_ = 0.0f;
    ICellStateController& cellStateController_;
    Subscription gridSubscription_;
};

}  // namespace rr
