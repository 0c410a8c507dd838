#pragma once

#include "platform/Event.h"
#include "train/ITrainMover.h"

namespace rr {

// The train's head: the one mover that really runs along the loop.
class ITrainHeadMover : public virtual ITrainMover {
  public:
    // Raised once for every rail the head enters, before its node is placed there.
    virtual Event<IRailData*>& onRailChange() = 0;
};

}  // namespace rr
