#pragma once

#include <cstdint>
#include <memory>

#include "train/AnimateMode.h"
#include "train/ITrainMover.h"

namespace rr {

class ICarriageCannon;
class MonoTrainCarriage;

// A carriage of the train: a mover with a level and one cannon.
class ITrainCarriage : public virtual ITrainMover {
  public:
    virtual ICarriageCannon* GetCannon() const = 0;
    virtual std::int32_t Level() const = 0;
    // Also sets the cannon's level and recolours and relabels the scene object.
    virtual void SetLevel(std::int32_t level) = 0;
    virtual MonoTrainCarriage& GetMonoTrainCarriage() const = 0;
    virtual void Animate(AnimateMode animateMode) = 0;
};

// Carriages are shared reference objects compared by identity.
using TrainCarriagePtr = std::shared_ptr<ITrainCarriage>;

}  // namespace rr
