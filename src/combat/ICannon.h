#pragma once

#include "frame/IObserver.h"

namespace rr {

// A cannon that picks its own target, turns to it and fires, once per frame.
class ICannon : public IObserver {
  public:
    // Shoots at the current target once the reload time has passed.
    virtual void Fire() = 0;
};

}  // namespace rr
