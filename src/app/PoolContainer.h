#pragma once

#include <memory>

#include "app/PlatformServices.h"
#include "app/SceneSettings.h"
#include "combat/FxPool.h"
#include "combat/FxPoolManager.h"
#include "combat/Projectile.h"
#include "combat/ProjectileFabric.h"
#include "combat/ProjectilePool.h"
#include "combat/ProjectilePoolManager.h"
#include "combat/ProjectileTemplate.h"
#include "combat/TrainShotBound.h"
#include "level/ILevelManager.h"

namespace rr {

// The pools of projectiles and hit effects.
class PoolContainer {
  public:
    PoolContainer(const SceneSettings& settings, const PlatformServices& platform);
    PoolContainer(const PoolContainer&) = delete;
    PoolContainer& operator=(const PoolContainer&) = delete;

    void Init(ILevelManager& levelManager);
    // Stocks both pools for the most shots in flight and effects playing that so many cannons
    // can have at once, so that firing never reaches the heap.
    void StockForTrain(const ITrainDamageManager& damage, std::int32_t cannons);

    SceneNode* projectile0parent = nullptr;
    SceneNode* fxParent = nullptr;
    std::unique_ptr<ProjectileTemplate> projectileTemplate;
    std::unique_ptr<FxPool> fxPoolProj0;
    std::unique_ptr<rr::FxPoolManager> fxPoolManager;
    std::unique_ptr<ProjectileFabric> projectileFabric;
    std::unique_ptr<ProjectilePool> projectilePool;
    std::unique_ptr<rr::ProjectilePoolManager> projectilePoolManager;
    // What the stock was made for.
    TrainShotBound stocked;

  private:
    float projectileSpeed_;
    // How far a shot can fly: a cannon's range and its fire point's distance from its base.
    float shotRange_;
    float effectLifetime_;
};

}  // namespace rr
