/*
 * Answers whether a grid index carries a planned rail, from a set that HeadlessField::Load fills
 * directly. The rest of the interface is inert: its events are never raised here.
 */
#pragma once

#include <set>
#include <vector>

#include "field/IFakeCellStorage.h"

namespace rr {

// The planned rails a level text lists, known by index only.
class IndexedPlannedRails final : public IFakeCellStorage {
  public:
    // A null cell is simply not planned.
    bool Contains(const GridCell* cell) const override {
        return cell && indexes.count(cell->index) > 0;
    }
    const std::vector<FakeRailPtr>& fakeRails() const override { return none_; }
    Event<const FakeRailPtr&>& onFakeRailAdded() override { return added_; }
    Event<const FakeRailPtr&>& onFakeRailRemoved() override { return removed_; }
    // Adding or removing a rail leaves indexes alone, so Contains keeps answering from the loaded
    // level.
    void AddCell(const FakeRailPtr&) override {}
    void RemoveCell(const FakeRailPtr&) override {}
    bool CheckFakeCompletion(const FakeRail&) const override { return false; }

    std::set<Int2> indexes;

  private:
    std::vector<FakeRailPtr> none_;
    Event<const FakeRailPtr&> added_;
    Event<const FakeRailPtr&> removed_;
};

}  // namespace rr
