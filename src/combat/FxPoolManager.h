#pragma once

#include <map>
#include <vector>

#include "combat/IFxPoolManager.h"
#include "platform/Subscription.h"

namespace rr {

class FxPool;
class ILevelManager;

// The hit-effect pools by kind. Every level start takes all effects back.
class FxPoolManager final : public IFxPoolManager {
  public:
    // The pools stay owned by the caller and must outlive the manager.
    FxPoolManager(ILevelManager& levelManager, const std::vector<FxPool*>& pools);
    FxPoolManager(const FxPoolManager&) = delete;
    FxPoolManager& operator=(const FxPoolManager&) = delete;

    PoolParticle* GetFromPool(ParticleType type) override;

  private:
    void ResetPools();

    std::map<ParticleType, FxPool*> pools_;
    SubscriptionBag subscriptions_;
};

}  // namespace rr
