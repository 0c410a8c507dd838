#pragma once

namespace rr {

// How fast game time runs against real time: 1 plays, 0 stands the game still. The frame
// time the game reads, the fixed steps and the tweens all follow it.
class ITimeScale {
  public:
    virtual ~ITimeScale() = default;
    virtual void SetTimeScale(float scale) = 0;
    virtual float TimeScale() const = 0;
};

}  // namespace rr
