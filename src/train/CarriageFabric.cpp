#include "train/CarriageFabric.h"

#include <algorithm>
#include <utility>

#include "combat/Canon.h"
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
    _makeCanon = [blocks = _blocks, &damageManager, &projectilePool, &enemyController, &time,
                  scan](MonoTrainCarriage& mono) -> std::shared_ptr<ICarriageCanon> {
        if (!mono.canon) {
            return nullptr;
        }
        return std::allocate_shared<Canon>(PoolAllocator<Canon>(blocks), enemyController,
                                           damageManager, *mono.canon, projectilePool, time, scan);
    };
}

CarriageFabric::CarriageFabric(IPool<MonoTrainCarriage*>& carriagePool, CanonMaker makeCanon,
                               ITime& time)
    : _carriagePool(carriagePool),
      _makeCanon(std::move(makeCanon)),
      _time(time),
      _blocks(std::make_shared<BlockPool>(std::max(sizeof(TrainCarriage), sizeof(Canon)) + 64)) {
    // A carriage and its cannon for every carriage a train can have, and as many again for
    // those a merge has just let go while something still holds them.
    _blocks->Reserve(2 * 2 * kCarriagesReady);
}

TranCarriagePtr CarriageFabric::CreateCarriage(std::int32_t lvl, bool animated) {
    MonoTrainCarriage* mono = _carriagePool.GetFromPool();
    if (mono == nullptr) {
        return nullptr;
    }
    std::shared_ptr<ICarriageCanon> canon = _makeCanon ? _makeCanon(*mono) : nullptr;
    auto carriage = std::allocate_shared<TrainCarriage>(PoolAllocator<TrainCarriage>(_blocks),
                                                        *mono, lvl, std::move(canon), _time);
    if (animated) {
        carriage->Animate(AnimateMode::Appear);
    }
    return carriage;
}

void CarriageFabric::RemoveCarriage(const TranCarriagePtr& tranCarriage) {
    if (tranCarriage) {
        _carriagePool.AddToPool(&tranCarriage->GetMonoTrainCarriage());
    }
}

}  // namespace rr
