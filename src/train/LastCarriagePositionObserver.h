#pragma once

#include "platform/Subscription.h"

namespace rr {

class IPendingCellManager;
class IRailData;
class ITrainMovementController;

// Tells the pending-cell manager whether a rail is clear of the train: not among the rails
// from three ahead of the head back to the last carriage.
class LastCarriagePositionObserver {
  public:
    LastCarriagePositionObserver(IPendingCellManager& pendingCellManager,
                                 ITrainMovementController& moveController);

    // False while the train has no position yet.
    bool CompareNearestRail(IRailData* railData) const;

  private:
    ITrainMovementController& moveController_;
    SubscriptionBag subscriptions_;
};

}  // namespace rr
