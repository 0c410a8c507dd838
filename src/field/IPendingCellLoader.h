#pragma once

#include "field/GridData.h"

namespace rr {

class FieldSaveData;

// Offers the cells that waited for capture in a saved field to the pending-cell
// manager again.
class IPendingCellLoader {
  public:
    virtual ~IPendingCellLoader() = default;
    virtual void LoadPendingCells(const FieldSaveData& saveData, const CellArray& GridCells) = 0;
};

}  // namespace rr
