#pragma once

#include "platform/Event.h"

namespace rr {

// One step of the first-run tutorial: it singles out one control and ends when it is pressed.
class ITutorialStep {
  public:
    virtual ~ITutorialStep() = default;
    virtual void Activate() = 0;
    virtual void Complete() = 0;
    virtual Event<>& OnComplete() = 0;
};

}  // namespace rr
