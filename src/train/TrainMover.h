#pragma once

#include "train/ITrainMover.h"

namespace rr {

class ITime;

// A mover that places its node on its rail at its curve parameter.
class TrainMover : public virtual ITrainMover {
  public:
    TrainMover(SceneNode* transform, ITime& time);

    SceneNode* transform() const override { return transform_; }
    void Move(float speed) override;
    float current_t() const override { return currentT_; }
    IRailData* currentRail() const override { return currentRail_; }
    void SetupPosition(IRailData* rail, float t) override;
    void SetupPosition(IRailData* rail) override;

  protected:
    // Moves onto the next rail with the given parameter; the head announces the change.
    virtual void ToNextRail(float t);
    void PlaceTrain();
    // A frame's distance, or what a save kept in the parameter, may cover several rails: the
    // mover enters each of them in turn and keeps only the part of the last that is left.
    void PassWholeRails();

    SceneNode* transform_;

  private:
    ITime& time_;
    IRailData* currentRail_ = nullptr;
    float currentT_ = 0.0f;
};

}  // namespace rr
