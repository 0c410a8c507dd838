/*
 * Times a hit effect and hands it back to its pool. Activate restarts the clock, the stream
 * subscription made at construction advances it while the effect is active, and passing lifeTime
 * leads to Deactivate. Init must come before that, since without a pool the effect only goes idle.
 */
#include "combat/PoolParticle.h"

#include "combat/FxPool.h"
#include "platform/ITime.h"
#include "platform/IUpdateStreams.h"
#include "platform/ParticleLook.h"

namespace rr {

PoolParticle::PoolParticle(SceneNode& node, ParticleLook* particleSystem, ParticleType type,
                           float lifeTime, IUpdateStreams& streams, ITime& time)
    : particleSystem(particleSystem),
      particleType(type),
      lifeTime(lifeTime),
      node_(&node),
      time_(time) {
    subscriptions_.Add(streams.Subscribe(UpdateStream::Component, [this] { Update(); }));
}

void PoolParticle::Init(FxPool* pool) {
    pool_ = pool;
}

void PoolParticle::Activate() {
    curLifeTime_ = 0.0f;
    isActive_ = true;
    if (particleSystem != nullptr) {
        particleSystem->Play();
    }
}

void PoolParticle::Deactivate() {
    // Cleared before the pool is told, so an activation during AddToPool would not be undone.
    isActive_ = false;
    if (pool_ != nullptr) {
        pool_->AddToPool(this);
    }
}

void PoolParticle::EndEffect() {
    isActive_ = false;
    if (particleSystem != nullptr) {
        particleSystem->Stop();
    }
}

void PoolParticle::Update() {
    if (!isActive_) {
        return;
    }
    curLifeTime_ += time_.DeltaTime();
    if (curLifeTime_ > lifeTime) {
        Deactivate();
    }
}

}  // namespace rr
