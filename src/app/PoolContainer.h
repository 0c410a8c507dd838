/*
 * Declares the owner of the projectile and hit effect pools, whose managers are null until Init
 * has run.
 */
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
#include "level/ILevelManager.h"

namespace rr {

// The pools of projectiles and hit effects.
class PoolContainer {
  public:
    PoolContainer(const SceneSettings& settings, const PlatformServices& platform);
    PoolContainer(const PoolContainer&) = delete;
    PoolContainer& operator=(const PoolContainer&) = delete;

    void Init(ILevelManager& levelManager);

    SceneNode* Projectile0parent = nullptr;
    SceneNode* fxParent = nullptr;
    // Declared ahead of the pools and the factory because their lambdas hold a raw pointer to it:
    // members are destroyed in reverse order, so the template goes last.
    std::unique_ptr<ProjectileTemplate> projectileTemplate;
    std::unique_ptr<FxPool> fxPoolProj0;
    // Declared before projectileFabric, which is built with a reference to it, and so destroyed
    // after it.
    std::unique_ptr<rr::FxPoolManager> FxPoolManager;
    std::unique_ptr<ProjectileFabric> projectileFabric;
    std::unique_ptr<ProjectilePool> projectilePool;
    std::unique_ptr<rr::ProjectilePoolManager> ProjectilePoolManager;
};

}  // namespace rr
