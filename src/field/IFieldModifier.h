#pragma once

#include "platform/Event.h"

namespace rr {

class GridCell;

// Turns captured cells into territory and re-routes the loop round them.
class IFieldModifier {
  public:
    virtual ~IFieldModifier() = default;
    // Captures a border cell; any other cell is ignored.
    virtual void AddPlayerCell(GridCell* gridCell) = 0;
    // Raised once per settling after the loop has changed.
    virtual Event<>& onFieldUpdate() = 0;
    // Builds the planned rails that can be built now and drops the built ones.
    virtual void CheckAddedCells() = 0;
};

}  // namespace rr
