#pragma once

#include <vector>

#include "field/IBorderCellStorage.h"
#include "field/LoopReach.h"
#include "platform/Subscription.h"

namespace rr {

class IGridCreator;
class ISaveFieldController;

// The border cell storage; every add and remove also reaches the field save data.
class BorderCellStorage final : public IBorderCellStorage {
  public:
    BorderCellStorage(IGridCreator& gridCreator, ISaveFieldController& saveFieldController);

    void Clear() override;
    const std::vector<GridCellPtr>& Borders() const override { return borders_; }
    bool IsBorder(const GridCell* cell) const override;
    // Makes room for every cell beside the loop's reach, where the border can lie, so that
    // captures in play need no heap.
    void MakeRoomForLoop(const LoopReach& reach);
    // The save data takes the cell's zombie count as it is after the listeners ran.
    void AddCell(const GridCellPtr& cell) override;
    void RemoveCell(const GridCellPtr& cell) override;
    Event<const GridCellPtr&>& onBorderAdded() override { return onBorderAdded_; }
    Event<const GridCellPtr&>& onBorderRemoved() override { return onBorderRemoved_; }

  private:
    std::vector<GridCellPtr> borders_;
    ISaveFieldController& saveFieldController_;
    Event<const GridCellPtr&> onBorderAdded_;
    Event<const GridCellPtr&> onBorderRemoved_;
    SubscriptionBag subscriptions_;
};

}  // namespace rr
