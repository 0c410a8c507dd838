/*
 * Runs the base step first, so listeners receive the rail just entered.
 */
#include "train/TrainHeadMover.h"

namespace rr {

void TrainHeadMover::ToNextRail(float t) {
    TrainMover::ToNextRail(t);
    _onRailChange.Raise(currentRail());
}

}  // namespace rr
