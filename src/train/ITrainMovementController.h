#pragma once

#include <cstdint>

#include "train/ITrainCreators.h"

namespace rr {

class ITrainHeadMover;
class ITrainMover;

// Moves the head while the drive control is held and keeps every carriage one rail behind
// the one before it.
class ITrainMovementController : public ITrainCreators {
  public:
    // One step of the train; the input hold calls it once per frame.
    virtual void Move() = 0;
    // Rails per second.
    virtual float Speed() const = 0;
    virtual void SetSpeed(float speed) = 0;
    // While true, Move does nothing.
    virtual bool IgnoreMove() const = 0;
    virtual void SetIgnoreMove(bool ignoreMove) = 0;
    virtual ITrainHeadMover& HeadMover() const = 0;
    // The last carriage, or the head when there is none.
    virtual ITrainMover* LastMover() const = 0;
    // The head and the carriages.
    virtual std::int32_t moversCount() const = 0;
};

}  // namespace rr
