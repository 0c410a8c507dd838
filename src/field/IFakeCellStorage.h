#pragma once

#include <vector>

#include "field/FakeRail.h"
#include "field/GridCell.h"
#include "platform/Event.h"

namespace rr {

// The planned rails: cells captured but not yet part of the loop.
class IFakeCellStorage {
  public:
    virtual ~IFakeCellStorage() = default;
    // Whether a planned rail lies on the cell's index (by index, not by object).
    virtual bool Contains(const GridCell* cell) const = 0;
    virtual const std::vector<FakeRailPtr>& fakeRails() const = 0;
    virtual Event<const FakeRailPtr&>& onFakeRailAdded() = 0;
    // Raised while the planned rail is still in fakeRails.
    virtual Event<const FakeRailPtr&>& onFakeRailRemoved() = 0;
    virtual void AddCell(const FakeRailPtr& fakeRail) = 0;
    virtual void RemoveCell(const FakeRailPtr& fakeRail) = 0;
    virtual bool CheckFakeCompletion(const FakeRail& frail) const = 0;
};

}  // namespace rr
