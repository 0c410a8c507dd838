#pragma once

namespace rr {

// Something the frame loop observer updates once per frame while a level is played.
class IObserver {
  public:
    virtual ~IObserver() = default;
    virtual void Update() = 0;
};

}  // namespace rr
