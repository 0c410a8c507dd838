#pragma once

namespace rr {

// The game clock, in seconds of scaled game time.
class ITime {
  public:
    virtual ~ITime() = default;
    // Duration of the current frame.
    virtual float DeltaTime() const = 0;
    // Length of one fixed physics step.
    virtual float FixedDeltaTime() const = 0;
    // Game time since start.
    virtual double Time() const = 0;
    // Frames run so far.
    virtual long long FrameCount() const = 0;
};

}  // namespace rr
