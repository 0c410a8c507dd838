#pragma once

namespace rr {

// Shakes the device where it can; elsewhere a request does nothing.
class IVibration {
  public:
    virtual ~IVibration() = default;
    virtual void Vibrate(int milliseconds) = 0;
};

}  // namespace rr
