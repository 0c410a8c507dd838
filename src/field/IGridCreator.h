#pragma once

#include "field/FieldProperty.h"
#include "field/GridData.h"
#include "platform/Event.h"

namespace rr {

// Builds the cells of a level's grid, or reuses the current ones when the size is unchanged.
class IGridCreator {
  public:
    virtual ~IGridCreator() = default;
    // The grid for these dimensions; onGridCreated is raised with it before it is returned.
    virtual GridData CreateGrid(const FieldPropertyPtr& fieldProperty) = 0;
    virtual Event<const GridData&>& onGridCreated() = 0;
};

}  // namespace rr
