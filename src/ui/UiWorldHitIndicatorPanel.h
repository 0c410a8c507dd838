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
class UiWorldHitIndicatorPanel {
  public:
    UiWorldHitIndicatorPanel(IEnemyController& enemyController,
                             IPool<FloatingTextMono*>& damagePool,
                             IPool<FloatingTextMono*>& goldPool);
    UiWorldHitIndicatorPanel(const UiWorldHitIndicatorPanel&) = delete;
    UiWorldHitIndicatorPanel& operator=(const UiWorldHitIndicatorPanel&) = delete;

  private:
    void OnEnemyHit(IEnemy* enemy, std::int32_t damage);
    void OnEnemyDie(IEnemy* enemy);

    IPool<FloatingTextMono*>& damagePool_;
    IPool<FloatingTextMono*>& goldPool_;
    SubscriptionBag subscriptions_;
};

}  // namespace rr
