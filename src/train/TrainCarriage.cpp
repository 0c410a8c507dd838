/*
 * Passes a level change on to the cannon and the scene object, and turns an animation mode into
 * the matching scale animation.
 */
#include "train/TrainCarriage.h"

#include <utility>

#include "combat/ICarriageCannon.h"
#include "train/MonoTrainCarriage.h"

namespace rr {

TrainCarriage::TrainCarriage(MonoTrainCarriage& monoTrainCarriage, std::int32_t level,
                             std::shared_ptr<ICarriageCannon> cannon, ITime& time)
    : TrainMover(monoTrainCarriage.transform(), time),
      cannon_(std::move(cannon)),
      monoTrainCarriage_(monoTrainCarriage) {
    // Needs the cannon and the scene object already set, so that both take the level from the
    // start.
    SetLevel(level);
}

void TrainCarriage::SetLevel(std::int32_t value) {
    level_ = value;
    // The cannon maker may return null, which leaves a carriage without a cannon.
    if (cannon_) {
        cannon_->SetLevel(level_);
    }
    monoTrainCarriage_.OnLevelChange(level_);
}

void TrainCarriage::Animate(AnimateMode animateMode) {
    switch (animateMode) {
        case AnimateMode::Appear:
            monoTrainCarriage_.Appear();
            break;
        case AnimateMode::PopUp:
            monoTrainCarriage_.PopUp();
            break;
    }
}

}  // namespace rr
