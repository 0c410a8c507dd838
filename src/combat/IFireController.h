#pragma once

#include "frame/IObserver.h"

namespace rr {

class ICannon;

// Holds every cannon of the train and updates them once per frame, in the order they were added.
class IFireController : public IObserver {
  public:
    // A cannon already held is not added again.
    virtual void AddCannon(ICannon* cannon) = 0;
    // Ignored for a cannon that is not held.
    virtual void RemoveCannon(ICannon* cannon) = 0;
};

}  // namespace rr
