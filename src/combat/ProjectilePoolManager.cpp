/*
 * Routes each request to the pool registered for its kind and announces successful handouts. The
 * level-load event resets the registered pools, whatever its flag says.
 */
#include "combat/ProjectilePoolManager.h"

#include "combat/IProjectilePool.h"
#include "level/ILevelManager.h"

namespace rr {

ProjectilePoolManager::ProjectilePoolManager(ILevelManager& levelManager,
                                             const std::vector<IProjectilePool*>& pools) {
    subscriptions_.Add(levelManager.OnLevelStartLoad().Subscribe([this](bool) { ResetPools(); }));
    for (IProjectilePool* pool : pools) {
        if (pool != nullptr) {
            // A later pool of the same kind replaces the earlier one, which then gets neither
            // requests nor resets.
            pools_[pool->GetProjectileType()] = pool;
        }
    }
}

IProjectile* ProjectilePoolManager::GetProjectile(ProjectileType type) {
    auto it = pools_.find(type);
    if (it == pools_.end())
        return nullptr;
    IProjectile* projectile = it->second->GetFromPool();
    // Raised before the caller receives the projectile, so listeners run before its Fire call.
    if (projectile)
        onProjectileFired_.Raise();
    return projectile;
}

void ProjectilePoolManager::ResetPools() {
    for (auto& [type, pool] : pools_) {
        pool->ResetPool();
    }
}

}  // namespace rr
