#pragma once

#include <cstdint>
#include <memory>

#include "train/ITranCarriage.h"
#include "train/TrainMover.h"

namespace rr {

// A carriage: a mover on its scene object's node, with a level and its own cannon.
class TrainCarriage final : public TrainMover, public ITranCarriage {
  public:
    TrainCarriage(MonoTrainCarriage& monoTrainCarriage, std::int32_t level,
                  std::shared_ptr<ICarriageCanon> canon, ITime& time);

    ICarriageCanon* GetCanon() const override { return _canon.get(); }
    void SetCanon(std::shared_ptr<ICarriageCanon> canon) { _canon = std::move(canon); }
    std::int32_t Level() const override { return level; }
    void SetLevel(std::int32_t value) override;
    MonoTrainCarriage& GetMonoTrainCarriage() const override { return _monoTrainCarriage; }
    void Animate(AnimateMode animateMode) override;

  private:
    std::shared_ptr<ICarriageCanon> _canon;
    std::int32_t level = 0;
    MonoTrainCarriage& _monoTrainCarriage;
};

}  // namespace rr
