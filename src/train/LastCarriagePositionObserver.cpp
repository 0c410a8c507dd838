#include "train/LastCarriagePositionObserver.h"

#include <cstdint>

#include "field/IPendingCellManager.h"
#include "rails/IRailData.h"
#include "train/ITrainHeadMover.h"
#include "train/ITrainMovementController.h"

namespace rr {

namespace {

// How many rails ahead of the head still count as under the train.
constexpr std::int32_t kRailsAhead = 3;

}  // namespace

LastCarriagePositionObserver::LastCarriagePositionObserver(IPendingCellManager& pendingCellManager,
                                                           ITrainMovementController& moveController)
    : moveController_(moveController) {
    subscriptions_.Add(pendingCellManager.CheckPendingControl().Subscribe(
        [this](IRailData* rail) { return CompareNearestRail(rail); }));
}

bool LastCarriagePositionObserver::CompareNearestRail(IRailData* railData) const {
    const ITrainMover* last = moveController_.LastMover();
    IRailData* r = moveController_.HeadMover().currentRail();
    if (last == nullptr || r == nullptr || last->currentRail() == nullptr) {
        return false;
    }
    for (std::int32_t i = 0; i < kRailsAhead; ++i) {
        r = r->NextRail();
        // A broken link leaves the train's stretch unknown, so nothing counts as clear.
        if (r == nullptr) {
            return false;
        }
    }
    const std::int32_t count = moveController_.moversCount() + kRailsAhead;
    for (std::int32_t i = 0; i < count; ++i) {
        if (r == nullptr || r == railData) {
            return false;
        }
        r = r->PrevRail();
    }
    return true;
}

}  // namespace rr
