/*
 * Stands in for the pending cell manager with nothing but a set of grid indexes.
 * HeadlessField::Load fills the set directly, and Contains answers from it.
 */
#pragma once

#include <set>
#include <vector>

#include "field/IPendingCellManager.h"

namespace rr {

// The pending cells a level text lists, known by index only: the tool never captures.
class IndexedPendingCells final : public IPendingCellManager {
  public:
    // A null cell counts as not pending. Cells are matched by index, so a different object at the
    // same place is found too.
    bool Contains(const GridCell* cell) const override {
        return cell && indexes.count(cell->index) > 0;
    }
    PredicateEvent<bool(IRailData*)>& CheckPendingControl() override { return check_; }
    Event<const GridCellPtr&>& OnPendingCellAdded() override { return added_; }
    Event<const GridCellPtr&>& OnPendingCellRemoved() override { return removed_; }
    // Changes the set without raising OnPendingCellAdded, so listeners hear nothing.
    void AddCell(const GridCellPtr& cell) override { indexes.insert(cell->index); }
    bool IsRefreshPendingCheck() const override { return false; }
    void SetIsRefreshPendingCheck(bool) override {}
    // Stays empty even while indexes has entries, because no cell objects are kept; membership has
    // to be asked through Contains.
    const std::vector<GridCellPtr>& PendingCells() const override { return none_; }
    void SetPendingCells(std::vector<GridCellPtr>) override {}
    void RemoveCell(const GridCellPtr& cell) override { indexes.erase(cell->index); }
    void CheckPendingCells() override {}

    std::set<Int2> indexes;

  private:
    PredicateEvent<bool(IRailData*)> check_;
    Event<const GridCellPtr&> added_;
    Event<const GridCellPtr&> removed_;
    std::vector<GridCellPtr> none_;
};

}  // namespace rr
