#include "combat/PoolParticle.h"

#include "combat/FxPool.h"
#include "platform/ITime.h"
#include "platform/IUpdateStreams.h"
#include "platform/ParticleLook.h"

namespace rr {

PoolParticle::PoolParticle(SceneNode& node, ParticleLook* particleSystem, ParticleType type,
                           float lifeTime_, IUpdateStreams& streams, ITime& time)
    : ParticleSystem(particleSystem),
      particleType(type),
      lifeTime(lifeTime_),
      node_(&node),
      time_(time) {
    subscriptions_.Add(streams.Subscribe(UpdateStream::Component, [this] { Update(); }));
}

void PoolParticle::Init(FxPool* pool_) {
    pool = pool_;
}

void PoolParticle::Activate() {
    curLifeTime_ = 0.0f;
    isActive_ = true;
    if (ParticleSystem != nullptr) {
        ParticleSystem->Play();
    }
}

void PoolParticle::Deactivate() {
    isActive_ = false;
    if (pool != nullptr) {
        pool->AddToPool(this);
    }
}

void PoolParticle::EndEffect() {
    isActive_ = false;
    if (ParticleSystem != nullptr) {
        ParticleSystem->Stop();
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
