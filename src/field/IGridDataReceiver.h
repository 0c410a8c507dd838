#pragma once

#include "field/GridData.h"

namespace rr {

// A service that works from the current grid and is handed each new one.
class IGridDataReceiver {
  public:
    virtual ~IGridDataReceiver() = default;
    virtual void SetGridData(const GridData& fieldData) = 0;
};

}  // namespace rr
