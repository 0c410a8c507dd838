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
    const std::vector<GridCellPtr>& Borders() const override { return _borders; }
    bool IsBorder(const GridCell* cell) const override;
    // Makes room for every cell beside the loop's reach, where the border can lie, so that
    // captures in play need no heap.
    void MakeRoomForLoop(const LoopReach& reach);
    // The save data takes the cell's zombie count as it is after the listeners ran.
    void AddCell(const GridCellPtr& cell) override;
    void RemoveCell(const GridCellPtr& cell) override;
    Event<const GridCellPtr&>& onBorderAdded() override { return _onBorderAdded; }
    Event<const GridCellPtr&>& onBorderRemoved() override { return _onBorderRemoved; }

  private:
    std::vector<GridCellPtr> _borders;
    ISaveFieldController& _saveFieldController;
    Event<const GridCellPtr&> _onBorderAdded;
    Event<const GridCellPtr&> _onBorderRemoved;
    SubscriptionBag _subscriptions;
};

}  // namespace rr
