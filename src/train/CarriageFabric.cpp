/*
 * Joins a pooled scene object, a freshly made cannon and a level into one carriage. The first
 * constructor wraps the combat services in a cannon maker and delegates to the second, so creation
 * follows a single path. The services are captured by reference and must outlive the fabric.
 */
#include "train/CarriageFabric.h"

#include <utility>

#include "combat/Canon.h"
#include "train/MonoTrainCarriage.h"
#include "train/TrainCarriage.h"

namespace rr {

CarriageFabric::CarriageFabric(IPool<MonoTrainCarriage*>& carriagePool,
                               ITrainDamageManager& damageManager,
                               IProjectilePoolManager& projectilePool,
                               IEnemyController& enemyController, ITime& time,
                               const TargetScan* scan)
    : CarriageFabric(
          carriagePool,
          [&damageManager, &projectilePool, &enemyController, &time,
           scan](MonoTrainCarriage& mono) -> std::shared_ptr<ICarriageCanon> {
              // Without cannon parts the carriage simply carries a null cannon.
              if (!mono.canon) {
                  return nullptr;
              }
              return std::make_shared<Canon>(enemyController, damageManager, *mono.canon,
                                             projectilePool, time, scan);
          },
          time) {}

CarriageFabric::CarriageFabric(IPool<MonoTrainCarriage*>& carriagePool, CanonMaker makeCanon,
                               ITime& time)
    : _carriagePool(carriagePool), _makeCanon(std::move(makeCanon)), _time(time) {}

TranCarriagePtr CarriageFabric::CreateCarriage(std::int32_t lvl, bool animated) {
    MonoTrainCarriage* mono = _carriagePool.GetFromPool();
    if (mono == nullptr) {
        return nullptr;
    }
    // The cannon comes first because the carriage's constructor already passes the level on to it.
    std::shared_ptr<ICarriageCanon> canon = _makeCanon ? _makeCanon(*mono) : nullptr;
    auto carriage = std::make_shared<TrainCarriage>(*mono, lvl, std::move(canon), _time);
    if (animated) {
        carriage->Animate(AnimateMode::Appear);
    }
    return carriage;
}

void CarriageFabric::RemoveCarriage(const TranCarriagePtr& tranCarriage) {
    if (tranCarriage) {
        // Only the scene object goes back; the carriage itself lives until its last shared pointer
        // is released.
        _carriagePool.AddToPool(&tranCarriage->GetMonoTrainCarriage());
    }
}

}  // namespace rr
