#include "train/TrainMover.h"

#include "platform/ITime.h"
#include "platform/SceneNode.h"
#include "rails/IRailData.h"

namespace rr {

TrainMover::TrainMover(SceneNode* transform, ITime& time) : transform_(transform), time_(time) {}

void TrainMover::SetupPosition(IRailData* rail, float t) {
    currentRail_ = rail;
    currentT_ = t;
    PlaceTrain();
}

void TrainMover::SetupPosition(IRailData* rail) {
    currentRail_ = rail;
    PlaceTrain();
}

void TrainMover::Move(float speed) {
    // A mover that was never placed has no loop to run along.
    if (currentRail_ == nullptr) {
        return;
    }
    currentT_ += time_.DeltaTime() * speed;
    PassWholeRails();
    PlaceTrain();
}

void TrainMover::PassWholeRails() {
    // Up to 2^24 taking one rail off is exact; past it, it may no longer change the value.
    // Nothing the game moves or reads comes near, so such a parameter starts the rail afresh.
    constexpr float kExactWholeRails = 16777216.0f;
    if (!(currentT_ <= kExactWholeRails))
        currentT_ = 0.0f;
    while (currentT_ >= 1.0f && currentRail_ != nullptr)
        ToNextRail(currentT_ - 1.0f);
}

void TrainMover::ToNextRail(float t) {
    currentT_ = t;
    currentRail_ = currentRail_->NextRail();
}

void TrainMover::PlaceTrain() {
    if (currentRail_ == nullptr || transform_ == nullptr) {
        return;
    }
    const TPositionRotation pose = currentRail_->CalculatePositionRotation(currentT_);
    transform_->SetWorldPose(pose.position, pose.rotation);
}

}  // namespace rr
