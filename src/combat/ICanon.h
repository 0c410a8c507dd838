#pragma once

#include "app/IObserver.h"

namespace rr {

// A cannon that chooses, turns towards and fires at its own targets once per frame.
class ICanon : public IObserver {
  public:
    // Fires at the current target when the reload time has passed; otherwise does nothing.
    virtual void Fire() = 0;
};

}  // namespace rr
