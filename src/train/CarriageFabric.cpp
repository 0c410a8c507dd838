#include "train/CarriageFabric.h"

#include <algorithm>
#include <utility>

#include "combat/Cannon.h"
#include "platform/PoolAllocator.h"
#include "train/MonoTrainCarriage.h"
#include "train/TrainCarriage.h"

namespace rr {

CarriageFabric::CarriageFabric(IPool<MonoTrainCarriage*>& carriagePool,
                               ITrainDamageManager& damageManager,
                               IProjectilePoolManager& projectilePool,
                               IEnemyController& enemyController, ITime& time,
                               const TargetScan* scan)
    : CarriageFabric(carriagePool, nullptr, time) {
    // Cannons share the carriages' blocks, so a carriage bought in play reaches no heap.
    makeCannon_ = [blocks = blocks_, &damageManager, &projectilePool, &enemyController, &time,
                   scan](MonoTrainCarriage& mono) -> std::shared_ptr<ICarriageCannon> {
        if (!mono.cannon) {
            return nullptr;
        }
        return std::allocate_shared<Cannon>(PoolAllocator<Cannon>(blocks), enemyController,
                                            damageManager, *mono.cannon, projectilePool, time,
                                            scan);
    };
}

CarriageFabric::CarriageFabric(IPool<MonoTrainCarriage*>& carriagePool, CannonMaker makeCannon,
                               ITime& time)
    : carriagePool_(carriagePool),
      makeCannon_(std::move(makeCannon)),
      time_(time),
      blocks_(std::make_shared<BlockPool>(std::max(sizeof(TrainCarriage), sizeof(Cannon)) + 64)) {
    // A carriage and its cannon for every carriage a train can have, and as many again for
    // those a merge has just let go while something still holds them.
    blocks_->Reserve(2 * 2 * kCarriagesReady);
}

TrainCarriagePtr CarriageFabric::CreateCarriage(std::int32_t lvl, bool animated) {
    MonoTrainCarriage* mono = carriagePool_.GetFromPool();
    if (mono == nullptr) {
        return nullptr;
    }
    std::shared_ptr<ICarriageCannon> cannon = makeCannon_ ? makeCannon_(*mono) : nullptr;
    auto carriage = std::allocate_shared<TrainCarriage>(PoolAllocator<TrainCarriage>(blocks_),
                                                        *mono, lvl, std::move(cannon), time_);
    if (animated) {
        carriage->Animate(AnimateMode::Appear);
    }
    return carriage;
}

void CarriageFabric::RemoveCarriage(const TrainCarriagePtr& trainCarriage) {
    if (trainCarriage) {
        carriagePool_.AddToPool(&trainCarriage->GetMonoTrainCarriage());
    }
}

}  // namespace rr
