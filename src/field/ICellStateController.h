#pragma once

#include "field/CellState.h"
#include "field/GridCell.h"

namespace rr {

// The one place that changes a cell's state together with the cell storages.
class ICellStateController {
  public:
    virtual ~ICellStateController() = default;
    virtual void SetState(const GridCellPtr& cell, CellState nextCellState) = 0;
};

}  // namespace rr
