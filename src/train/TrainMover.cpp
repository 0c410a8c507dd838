#include "train/TrainMover.h"

#include "platform/ITime.h"
#include "platform/SceneNode.h"
#include "rails/IRailData.h"

namespace rr {

TrainMover::TrainMover(SceneNode* transform, ITime& time) : _transform(transform), _time(time) {}

void TrainMover::SetupPostion(IRailData* rail, float t) {
    _currentRail = rail;
    _current_t = t;
    PlaceTrain();
}

void TrainMover::SetupPostion(IRailData* rail) {
    _currentRail = rail;
    PlaceTrain();
}

void TrainMover::Move(float speed) {
    // A mover that was never placed has no loop to run along.
    if (_currentRail == nullptr) {
        return;
    }
    _current_t += _time.DeltaTime() * speed;
    PassWholeRails();
    PlaceTrain();
}

void TrainMover::PassWholeRails() {
    // Up to 2^24 taking one rail off is exact; past it, it may no longer change the value.
    // Nothing the game moves or reads comes near, so such a parameter starts the rail afresh.
    constexpr float kExactWholeRails = 16777216.0f;
    if (!(_current_t <= kExactWholeRails))
        _current_t = 0.0f;
    while (_current_t >= 1.0f && _currentRail != nullptr)
        ToNextRail(_current_t - 1.0f);
}

void TrainMover::ToNextRail(float t) {
    _current_t = t;
    _currentRail = _currentRail->NextRail();
}

void TrainMover::PlaceTrain() {
    if (_currentRail == nullptr || _transform == nullptr) {
        return;
    }
    const TPositionRotation pose = _currentRail->CalculatePositionRotation(_current_t);
    _transform->SetWorldPose(pose.postition, pose.rotation);
}

}  // namespace rr
