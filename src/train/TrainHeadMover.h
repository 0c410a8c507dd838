#pragma once

#include "train/ITrainHeadMover.h"
#include "train/TrainMover.h"

namespace rr {

// The head of the train; it tells everyone which rail it has just entered.
class TrainHeadMover final : public TrainMover, public ITrainHeadMover {
  public:
    TrainHeadMover(SceneNode* transform, ITime& time) : TrainMover(transform, time) {}

    Event<IRailData*>& onRailChange() override { return onRailChange_; }

  protected:
    void ToNextRail(float t) override;

  private:
    Event<IRailData*> onRailChange_;
};

}  // namespace rr
