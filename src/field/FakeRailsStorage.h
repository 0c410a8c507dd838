#pragma once

#include <vector>

#include "field/IFakeCellStorage.h"
#include "field/LoopReach.h"
#include "platform/Subscription.h"

namespace rr {

class IGridCreator;
class ISaveFieldController;

// The planned-rail storage. The field save controller hears of every planned rail
// through this storage's own events, before anyone else.
class FakeRailsStorage final : public IFakeCellStorage {
  public:
    FakeRailsStorage(IGridCreator& gridCreator, ISaveFieldController& saveFieldController);

    bool Contains(const GridCell* cell) const override;
    const std::vector<FakeRailPtr>& fakeRails() const override { return fakeRails_; }
    Event<const FakeRailPtr&>& onFakeRailAdded() override { return onFakeRailAdded_; }
    Event<const FakeRailPtr&>& onFakeRailRemoved() override { return onFakeRailRemoved_; }
    void AddCell(const FakeRailPtr& fakeRail) override;
    void RemoveCell(const FakeRailPtr& fakeRail) override;
    bool CheckFakeCompletion(const FakeRail& frail) const override { return frail.isComplete; }
    // Empties the list without events and without touching the field save data.
    void Clear();
    // Makes room for a planned rail on every cell of the loop's reach, so that captures in play
    // need no heap.
    void MakeRoomForLoop(const LoopReach& reach);

  private:
    std::vector<FakeRailPtr> fakeRails_;
    Event<const FakeRailPtr&> onFakeRailAdded_;
    Event<const FakeRailPtr&> onFakeRailRemoved_;
    SubscriptionBag subscriptions_;
};

}  // namespace rr
