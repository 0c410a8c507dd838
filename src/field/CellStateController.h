#pragma once

#include "field/ICellStateController.h"

namespace rr {

class IBorderCellStorage;
class IPlayerCellsStorage;

// Changes a cell's state and keeps the player cells and border storages in step.
class CellStateController final : public ICellStateController {
  public:
    CellStateController(IBorderCellStorage& borderCellStorage,
                        IPlayerCellsStorage& playerCellsStorage);

    // A border cell that becomes a rail stays a border: a play field being built
    // marks rail cells as borders before their own turn comes.
    void SetState(const GridCellPtr& cell, CellState nextCellState) override;

  private:
    IBorderCellStorage& borderCellStorage_;
    IPlayerCellsStorage& playerCellsStorage_;
};

}  // namespace rr
