/*
 * Routes each request to the pool of its kind and resets all pools when a level starts loading.
 */
#include "combat/FxPoolManager.h"

#include "combat/FxPool.h"
#include "level/ILevelManager.h"

namespace rr {

FxPoolManager::FxPoolManager(ILevelManager& levelManager, const std::vector<FxPool*>& pools) {
    subscriptions_.Add(levelManager.OnLevelStartLoad().Subscribe([this](bool) { ResetPools(); }));
    for (FxPool* pool : pools) {
        if (pool != nullptr) {
            // Of two pools with one kind, the later replaces the earlier, which is then never
            // reset here.
            pools_[pool->particleType] = pool;
        }
    }
}

PoolParticle* FxPoolManager::GetFromPool(ParticleType type) {
    auto it = pools_.find(type);
    return it == pools_.end() ? nullptr : it->second->GetFromPool();
}

void FxPoolManager::ResetPools() {
    for (auto& [type, pool] : pools_) {
        pool->ResetPool();
    }
}

}  // namespace rr
