#include "train/TrainCarriage.h"

#include <utility>

#include "combat/ICarriageCannon.h"
#include "train/MonoTrainCarriage.h"

namespace rr {

TrainCarriage::TrainCarriage(MonoTrainCarriage& monoTrainCarriage, std::int32_t level_,
                             std::shared_ptr<ICarriageCannon> cannon, ITime& time)
    : TrainMover(monoTrainCarriage.transform(), time),
      cannon_(std::move(cannon)),
      monoTrainCarriage_(monoTrainCarriage) {
    SetLevel(level_);
}

void TrainCarriage::SetLevel(std::int32_t value) {
    level = value;
    if (cannon_) {
        cannon_->SetLevel(level);
    }
    monoTrainCarriage_.OnLevelChange(level);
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
