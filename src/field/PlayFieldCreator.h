#pragma once

#include "field/IPlayFieldCreator.h"
#include "platform/Int2.h"

namespace rr {

class ICellStateController;
class IFieldBorderChecker;
class IPlayerCellsStorage;

// Builds the field's cell states once per level load.
class PlayFieldCreator final : public IPlayFieldCreator {
  public:
    PlayFieldCreator(ICellStateController& cellStateController, IFieldBorderChecker& borderChecker,
                     IPlayerCellsStorage& playerCellsStorage);

    // Marks every rail's cell and runs its border check, then fills each territory
    // row rightwards from the cells next to the loop until it meets a rail.
    void CreateField(const std::vector<std::shared_ptr<IRailData>>& rails,
                     const GridData& gridData) override;

  private:
    // A run stops at the first rail, or at the grid's edge when a broken field has no
    // rail to its right, so that it never reads outside the grid.
    void RunRight(Int2 start);

    ICellStateController& cellStateController_;
    IFieldBorderChecker& borderChecker_;
    IPlayerCellsStorage& playerCellsStorage_;
    GridData gridData_;
};

}  // namespace rr
