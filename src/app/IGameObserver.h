#pragma once

namespace rr {

// Marks the frame loop observer.
class IGameObserver {
  public:
    virtual ~IGameObserver() = default;
};

}  // namespace rr
