#pragma once

#include <vector>

#include "field/GridCell.h"
#include "platform/Event.h"

namespace rr {

// The enemy cells that touch the territory, from which zombies come.
class IBorderCellStorage {
  public:
    virtual ~IBorderCellStorage() = default;
    // Empties the list without events and without touching the field save data.
    virtual void Clear() = 0;
    virtual const std::vector<GridCellPtr>& Borders() const = 0;
    virtual bool IsBorder(const GridCell* cell) const = 0;
    virtual void AddCell(const GridCellPtr& cell) = 0;
    virtual void RemoveCell(const GridCellPtr& cell) = 0;
    virtual Event<const GridCellPtr&>& onBorderAdded() = 0;
    virtual Event<const GridCellPtr&>& onBorderRemoved() = 0;
};

}  // namespace rr
