/*
 * Passes each projectile request to the pool of that kind, announces successful ones, and resets
 * the pools when a level starts loading.
 */
#include "combat/ProjectilePoolManager.h"

#include "combat/IProjectilePool.h"
#include "level/ILevelManager.h"

namespace rr {

ProjectilePoolManager::ProjectilePoolManager(ILevelManager& levelManager,
                                             const std::vector<IProjectilePool*>& pools) {
    _subscriptions.Add(levelManager.OnLevelStartLoad().Subscribe([this](bool) { ResetPools(); }));
    for (IProjectilePool* pool : pools) {
        if (pool != nullptr) {
            // A second pool of the same kind replaces the first in the map.
            _Pools[pool->GetProjectileType()] = pool;
        }
    }
}

IProjectile* ProjectilePoolManager::GetProjectile(ProjectileType type) {
    auto it = _Pools.find(type);
    if (it == _Pools.end())
        return nullptr;
    IProjectile* projectile = it->second->GetFromPool();
    // An empty pool raises nothing. Handlers run before the caller receives the projectile, so
    // before it is fired.
    if (projectile)
        onProjectileFired_.Raise();
    return projectile;
}

void ProjectilePoolManager::ResetPools() {
    for (auto& [type, pool] : _Pools) {
        pool->ResetPool();
    }
}

}  // namespace rr
