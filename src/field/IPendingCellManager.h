#pragma once

#include <vector>

#include "field/GridCell.h"
#include "platform/Event.h"

namespace rr {

class IRailData;

// Keeps the cleared cells that wait for the train to leave the rails next to
// them, and captures them one per fixed step once they are clear.
class IPendingCellManager {
  public:
    virtual ~IPendingCellManager() = default;

    virtual bool Contains(const GridCell* cell) const = 0;
    // Asks whether a cell next to the given rail may be captured now; the last
    // subscriber's answer counts, and with no subscriber the cell is never captured.
    virtual PredicateEvent<bool(IRailData*)>& CheckPendingControl() = 0;
    virtual Event<const GridCellPtr&>& OnPendingCellAdded() = 0;
    virtual Event<const GridCellPtr&>& OnPendingCellRemoved() = 0;
    // Captures the cell at once when no rail next to it is busy, otherwise lists it.
    virtual void AddCell(const GridCellPtr& cell) = 0;
    virtual bool IsRefreshPendingCheck() const = 0;
    virtual void SetIsRefreshPendingCheck(bool value) = 0;
    // Pending cells in the order they became pending.
    virtual const std::vector<GridCellPtr>& PendingCells() const = 0;
    // Replaces the list and checks it at once.
    virtual void SetPendingCells(std::vector<GridCellPtr> cells) = 0;
    virtual void RemoveCell(const GridCellPtr& cell) = 0;
    // Captures at most one capturable cell, the latest-added, then lets the
    // field modifier settle its planned rails.
    virtual void CheckPendingCells() = 0;
};

}  // namespace rr
