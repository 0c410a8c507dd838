/*
 * Raises the event after the step, so subscribers receive the rail just entered.
 */
#include "train/TrainHeadMover.h"

namespace rr {

void TrainHeadMover::ToNextRail(float t) {
    TrainMover::ToNextRail(t);
    onRailChange_.Raise(currentRail());
}

}  // namespace rr
