/*
 * Keeps a rail and a curve parameter between 0 and 1 as the mover's position, and turns them into
 * a world pose for its node after each change. Moving adds to the parameter and hands over to the
 * next rail when the end is reached.
 */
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
    if (_current_t >= 1.0f) {
        // The overshoot is carried over so that no distance is lost: 0.95 plus a step of 0.10
        // continues at 0.05 on the next rail.
        ToNextRail(_current_t - 1.0f);
    }
    PlaceTrain();
}

void TrainMover::ToNextRail(float t) {
    _current_t = t;
    _currentRail = _currentRail->NextRail();
}

void TrainMover::PlaceTrain() {
    // A null rail or node is allowed: the state is kept, and the node simply stays where it is.
    if (_currentRail == nullptr || _transform == nullptr) {
        return;
    }
    const TPositionRotation pose = _currentRail->CalculatePositionRotation(_current_t);
    _transform->SetWorldPose(pose.postition, pose.rotation);
}

}  // namespace rr
