#pragma once

#include <functional>
#include <memory>

#include "rails/IPool.h"
#include "train/ICarriageFabric.h"

namespace rr {

class ICarriageCanon;
class ITime;

// Makes a new cannon for a carriage scene object. The composition root builds it over the
// train's damage manager, the projectile pools and the enemy controller, which the cannon
// needs and the fabric only passes on.
using CanonMaker = std::function<std::shared_ptr<ICarriageCanon>(MonoTrainCarriage&)>;

// Makes carriages from pooled scene objects, each with a cannon of its own, and returns
// their scene objects to the pool.
class CarriageFabric final : public ICarriageFabric {
  public:
    CarriageFabric(IPool<MonoTrainCarriage*>& carriagePool, CanonMaker makeCanon, ITime& time);

    TranCarriagePtr CreateCarriage(std::int32_t lvl, bool animated) override;
    void RemoveCarriage(const TranCarriagePtr& tranCarriage) override;

  private:
    IPool<MonoTrainCarriage*>& _carriagePool;
    CanonMaker _makeCanon;
    ITime& _time;
};

}  // namespace rr
