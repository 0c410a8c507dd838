/*
 * Answers whether a cell is pending from a set of grid indexes, which HeadlessField::Load replaces
 * with those of the level. AddCell and RemoveCell change that set, while the events are handed out
 * but not raised here.
 */
#pragma once

#include <set>
#include <vector>

#include "field/IPendingCellmanager.h"

namespace rr {

// The pending cells a level text lists, known by index only: the tool never captures.
class IndexedPendingCells final : public IPendingCellmanager {
  public:
    // A null cell is not pending. Cells are matched by index and not by address.
    bool Contains(const GridCell* cell) const override {
        return cell && indexes.count(cell->index) > 0;
    }
    PredicateEvent<bool(IRailData*)>& CheckPendingControl() override { return _check; }
    Event<const GridCellPtr&>& OnPendingcellAdded() override { return _added; }
    Event<const GridCellPtr&>& OnPendicCellRemoved() override { return _removed; }
    void AddCell(const GridCellPtr& cell) override { indexes.insert(cell->index); }
    bool IsRefrahePendingCheck() const override { return false; }
    void SetIsRefrahePendingCheck(bool) override {}
    // Stays empty even while indexes holds cells, so only Contains tells what is pending.
    const std::vector<GridCellPtr>& PendingCells() const override { return _none; }
    void SetPendingCells(std::vector<GridCellPtr>) override {}
    void RemoveCell(const GridCellPtr& cell) override { indexes.erase(cell->index); }
    void CheckPendingCells() override {}

    std::set<Int2> indexes;

  private:
    PredicateEvent<bool(IRailData*)> _check;
    Event<const GridCellPtr&> _added;
    Event<const GridCellPtr&> _removed;
    std::vector<GridCellPtr> _none;
};

}  // namespace rr
