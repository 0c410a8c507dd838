/*
 * Fills a pool with effects that know their pool, starts each one as it is handed out, and ends
 * those still out on a reset.
 */
#include "combat/FxPool.h"

#include <utility>

namespace rr {

FxPool::FxPool(Maker templateObject, SceneNode* parent, ParticleType type, std::int32_t size)
    : MonoPool<PoolParticle>(std::move(templateObject), parent), particleType(type) {
    poolSize = size;
}

void FxPool::Init() {
    MonoPool<PoolParticle>::Init();
    CreatePool();
}

void FxPool::CreatePool() {
    // Only the queue is emptied here; effects in objectsInField_ are untouched.
    pool.clear();
    MakeEffects(poolSize);
}

PoolParticle* FxPool::GetFromPool() {
    PoolParticle* effect = MonoPool<PoolParticle>::GetFromPool();
    if (effect != nullptr) {
        effect->Activate();
    }
    return effect;
}

void FxPool::GenerateExtraItems() {
    MakeEffects(generateCount);
}

void FxPool::ResetPool() {
    for (PoolParticle* effect : objectsInField_) {
        effect->EndEffect();
    }
    MonoPool<PoolParticle>::ResetPool();
}

// A zero or negative count makes nothing, and a failed MakeItem leaves the pool one short.
void FxPool::MakeEffects(std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) {
        if (PoolParticle* effect = MakeItem()) {
            effect->Init(this);
            pool.push_back(effect);
        }
    }
}

}  // namespace rr
