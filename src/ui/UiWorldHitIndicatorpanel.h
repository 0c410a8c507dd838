#pragma once

#include <cstdint>

#include "platform/Subscription.h"
#include "pool/IPool.h"
#include "ui/FloatingTextMono.h"

namespace rr {

class IEnemy;
class IEnemyController;

// Shows the damage of every hit ("-12") and the gold of every kill ("+5") as floating texts
// over the zombie.
class UiWorldHitIndicatorpanel {
  public:
    UiWorldHitIndicatorpanel(IEnemyController& enemyController,
                             IPool<FloatingTextMono*>& damagePool,
                             IPool<FloatingTextMono*>& goldPool);
    UiWorldHitIndicatorpanel(const UiWorldHitIndicatorpanel&) = delete;
    UiWorldHitIndicatorpanel& operator=(const UiWorldHitIndicatorpanel&) = delete;

  private:
    void OnEnemyHit(IEnemy* enemy, std::int32_t damage);
    void OnEnemyDie(IEnemy* enemy);

    IPool<FloatingTextMono*>& _damagePool;
    IPool<FloatingTextMono*>& _goldPool;
    SubscriptionBag _subscriptions;
};

}  // namespace rr
