#pragma once

#include <cstdint>
#include <memory>

#include "train/ITrainCarriage.h"
#include "train/TrainMover.h"

namespace rr {

// A carriage: a mover on its scene object's node, with a level and its own cannon.
class TrainCarriage final : public TrainMover, public ITrainCarriage {
  public:
    TrainCarriage(MonoTrainCarriage& monoTrainCarriage, std::int32_t level,
                  std::shared_ptr<ICarriageCannon> cannon, ITime& time);

    ICarriageCannon* GetCannon() const override { return cannon_.get(); }
    void SetCannon(std::shared_ptr<ICarriageCannon> cannon) { cannon_ = std::move(cannon); }
    std::int32_t Level() const override { return level_; }
    void SetLevel(std::int32_t value) override;
    MonoTrainCarriage& GetMonoTrainCarriage() const override { return monoTrainCarriage_; }
    void Animate(AnimateMode animateMode) override;

  private:
    std::shared_ptr<ICarriageCannon> cannon_;
    std::int32_t level_ = 0;
    MonoTrainCarriage& monoTrainCarriage_;
};

}  // namespace rr
