/*
 * Passes level changes and animations from the train's logic to the cannon and the scene object,
 * while TrainMover handles the movement.
 */
#include "train/TrainCarriage.h"

#include <utility>

#include "combat/ICarriageCanon.h"
#include "train/MonoTrainCarriage.h"

namespace rr {

TrainCarriage::TrainCarriage(MonoTrainCarriage& monoTrainCarriage, std::int32_t level_,
                             std::shared_ptr<ICarriageCanon> canon, ITime& time)
    : TrainMover(monoTrainCarriage.transform(), time),
      _canon(std::move(canon)),
      _monoTrainCarriage(monoTrainCarriage) {
    // The cannon and scene object are already initialised here, so both receive the starting
    // level; level 0 is labelled 1.
    SetLevel(level_);
}

void TrainCarriage::SetLevel(std::int32_t value) {
    level = value;
    if (_canon) {
        _canon->SetLevel(level);
    }
    _monoTrainCarriage.OnLevelChange(level);
}

void TrainCarriage::Animate(AnimateMode animateMode) {
    switch (animateMode) {
        case AnimateMode::Appear:
            _monoTrainCarriage.Appear();
            break;
        case AnimateMode::PopUp:
            _monoTrainCarriage.PopUp();
            break;
    }
}

}  // namespace rr
