#pragma once

#include "combat/ParticleType.h"
#include "platform/Subscription.h"

namespace rr {

class FxPool;
class ITime;
class IUpdateStreams;
class ParticleLook;
class SceneNode;

// A pooled hit effect: it plays for lifeTime seconds after it is activated and then returns
// itself to its pool. It counts its time on the scene-component stream.
class PoolParticle {
  public:
    PoolParticle(SceneNode& node, ParticleLook* particleSystem, ParticleType type, float lifeTime,
                 IUpdateStreams& streams, ITime& time);
    PoolParticle(const PoolParticle&) = delete;
    PoolParticle& operator=(const PoolParticle&) = delete;

    void Init(FxPool* pool);
    void Activate();
    // Stops counting and returns to the pool.
    void Deactivate();
    // Stops counting and stops the effect without returning to the pool; the pool's reset uses
    // it before it takes the effect back, so no later return can follow.
    void EndEffect();

    SceneNode* transform() const { return node_; }
    bool IsActive() const { return isActive_; }
    float CurLifeTime() const { return curLifeTime_; }
    FxPool* Pool() const { return pool_; }

    ParticleLook* particleSystem;
    ParticleType particleType;
    float lifeTime;

  private:
    void Update();

    SceneNode* node_;
    ITime& time_;
    float curLifeTime_ = 0.0f;
    bool isActive_ = false;
    FxPool* pool_ = nullptr;
    SubscriptionBag subscriptions_;
};

}  // namespace rr
