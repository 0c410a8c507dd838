/*
 * Routes effect requests to one pool per particle type and resets every registered pool when a
 * level starts loading.
 */
#include "combat/FxPoolManager.h"

#include "combat/FxPool.h"
#include "level/ILevelManager.h"

namespace rr {

FxPoolManager::FxPoolManager(ILevelManager& levelManager, const std::vector<FxPool*>& pools) {
    _subscriptions.Add(levelManager.OnLevelStartLoad().Subscribe([this](bool) { ResetPools(); }));
    for (FxPool* pool : pools) {
        if (pool != nullptr) {
            // Of two pools with the same type, the later replaces the earlier, which then gets
            // neither requests nor resets.
            _pools[pool->particleType] = pool;
        }
    }
}

PoolParticle* FxPoolManager::GetFromPool(ParticleType type) {
    auto it = _pools.find(type);
    return it == _pools.end() ? nullptr : it->second->GetFromPool();
}

void FxPoolManager::ResetPools() {
    for (auto& [type, pool] : _pools) {
        pool->ResetPool();
    }
}

}  // namespace rr
