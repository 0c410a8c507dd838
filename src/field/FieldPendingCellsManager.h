#pragma once

#include <vector>

#include "field/GridData.h"
#include "field/IPendingCellManager.h"
#include "field/LoopReach.h"
#include "platform/Event.h"
#include "platform/Subscription.h"

namespace rr {

class IFieldModifier;
class IGridCreator;
class IRailManager;
class ISaveFieldController;
class IUpdateStreams;

// Holds back the capture of a cleared cell while the train is on a rail next to
// it, because re-routing the loop under the train would tear the rails away.
// Every fixed step it captures the latest-added cell that has become clear.
class FieldPendingCellsManager final : public IPendingCellManager {
  public:
    FieldPendingCellsManager(IGridCreator& gridCreator, IFieldModifier& fieldModifier,
                             ISaveFieldController& saveFieldController, IRailManager& railManager,
                             IUpdateStreams& updateStreams);

    bool Contains(const GridCell* cell) const override;
    PredicateEvent<bool(IRailData*)>& CheckPendingControl() override {
        return checkPendingControl_;
    }
    Event<const GridCellPtr&>& OnPendingCellAdded() override { return onPendingCellAdded_; }
    Event<const GridCellPtr&>& OnPendingCellRemoved() override { return onPendingCellRemoved_; }
    void AddCell(const GridCellPtr& cell) override;
    bool IsRefreshPendingCheck() const override { return isRefreshPendingCheck_; }
    void SetIsRefreshPendingCheck(bool value) override { isRefreshPendingCheck_ = value; }
    const std::vector<GridCellPtr>& PendingCells() const override { return pendingCells_; }
    void SetPendingCells(std::vector<GridCellPtr> cells) override;
    void RemoveCell(const GridCellPtr& cell) override;
    void CheckPendingCells() override;

    // Empties the list without telling anyone, as a new grid makes it meaningless.
    void Clear();
    void SetFieldData(const GridData& gridData);
    // Makes room for every cell of the loop's reach to wait, so that cells waiting in play need
    // no heap.
    void MakeRoomForLoop(const LoopReach& reach);

  private:
    // Whether every rail next to the cell is clear of the train.
    bool CheckCell(const GridCell& cell) const;
    // Hands the current grid's cell at the cell's index to the field modifier.
    void Capture(const GridCell& cell);

    GridData gridData_;
    IFieldModifier& fieldModifier_;
    IRailManager& railManager_;
    std::vector<GridCellPtr> pendingCells_;
    Event<const GridCellPtr&> onPendingCellAdded_;
    Event<const GridCellPtr&> onPendingCellRemoved_;
    PredicateEvent<bool(IRailData*)> checkPendingControl_;
    SubscriptionBag disposable_;
    bool isRefreshPendingCheck_ = false;
};

}  // namespace rr
