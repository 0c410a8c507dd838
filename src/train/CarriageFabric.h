#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "platform/BlockPool.h"
#include "pool/IPool.h"
#include "train/ICarriageFabric.h"

namespace rr {

class ICarriageCannon;
class IEnemyController;
class IProjectilePoolManager;
class ITime;
class ITrainDamageManager;
class TargetScan;

// Makes a new cannon for a carriage scene object.
using CannonMaker = std::function<std::shared_ptr<ICarriageCannon>(MonoTrainCarriage&)>;

// Makes carriages from pooled scene objects, each with a cannon of its own, and returns
// their scene objects to the pool.
class CarriageFabric final : public ICarriageFabric {
  public:
    // Every carriage gets a cannon over the train's damage manager, the projectile pools and
    // the enemy controller, which the fabric only passes on, and the zombies the train's fire
    // controller gathers for all of them when there is a scan.
    CarriageFabric(IPool<MonoTrainCarriage*>& carriagePool, ITrainDamageManager& damageManager,
                   IProjectilePoolManager& projectilePool, IEnemyController& enemyController,
                   ITime& time, const TargetScan* scan = nullptr);
    // Cannons come from makeCannon instead, as in tests that need no combat.
    CarriageFabric(IPool<MonoTrainCarriage*>& carriagePool, CannonMaker makeCannon, ITime& time);

    TrainCarriagePtr CreateCarriage(std::int32_t lvl, bool animated) override;
    void RemoveCarriage(const TrainCarriagePtr& trainCarriage) override;

  private:
    IPool<MonoTrainCarriage*>& carriagePool_;
    CannonMaker makeCannon_;
    ITime& time_;
    // Memory for the carriages and their cannons.
    std::shared_ptr<BlockPool> blocks_;
    // How many carriages the blocks are made ready for; more come from new blocks.
    static constexpr std::size_t kCarriagesReady = 12;
};

}  // namespace rr
