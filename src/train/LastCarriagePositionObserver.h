#pragma once

#include "platform/Subscription.h"

namespace rr {

class IPendingCellmanager;
class IRailData;
class ITrainMovementController;

// Tells the pending-cell manager whether a rail is clear of the train: not among the rails
// from three ahead of the head back to the last carriage.
class LastCarriagePositionObserver {
  public:
    LastCarriagePositionObserver(IPendingCellmanager& pendingCellmanager,
                                 ITrainMovementController& moveController);

    // False while the train has no position yet.
    bool CompareNeerestRail(IRailData* railData) const;

  private:
    ITrainMovementController& moveController;
    SubscriptionBag _subscriptions;
};

}  // namespace rr
