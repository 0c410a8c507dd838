#pragma once

#include "field/GridCell.h"
#include "field/IGridDataReceiver.h"
#include "platform/Int2.h"
#include "platform/Vec.h"

namespace rr {

// Converts between world positions and cells of the current grid.
class IFieldPositionCellHelper : public IGridDataReceiver {
  public:
    ~IFieldPositionCellHelper() override = default;
    // The cell under the position, positions off the field giving the nearest edge cell; a
    // null pointer only for an empty grid. The reference holds until the next grid.
    virtual const GridCellPtr& GetcellByPose(const Vec3& pose) const = 0;
    // The fractional cell index of a position, clamped to the grid.
    virtual Vec2 PositionToCellIndex(const Vec3& pose) const = 0;
    // The world position of a cell index, one world unit per cell.
    virtual Vec3 IndexToPosition(Int2 index) const = 0;
};

}  // namespace rr
