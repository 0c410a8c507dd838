#pragma once

#include <functional>

#include "combat/IProjectile.h"
#include "combat/ParticleType.h"
#include "platform/Subscription.h"

namespace rr {

class IFxPoolManager;
class ITime;
class IUpdateStreams;
class PoolParticle;

// A shot that flies straight to where its target stood when it was fired, then shows a hit
// effect at the target and deals its damage. It moves itself on the scene-component stream.
class Projectile final : public IProjectile {
  public:
    // speed_ is the base speed in units per second, before a cannon's factor.
    Projectile(SceneNode& node, float speed, ParticleType hitFxType, IUpdateStreams& streams,
               ITime& time);
    Projectile(const Projectile&) = delete;
    Projectile& operator=(const Projectile&) = delete;

    // Remembers the base speed and binds the hit effects; the fabric calls it once.
    void Init(IFxPoolManager& fxPoolManager);

    Event<IProjectile*>& onCompleteFire() override { return onCompleteFire_; }
    SceneNode* transform() const override { return node_; }
    void Fire(const Vec3& startPose, IEnemy* target, float Damage, float speedMultiply) override;
    void EndFlight() override;

    bool IsActive() const { return isActive_; }
    const Vec3& EndPose() const { return endPose_; }
    float GetDamage() const { return damage_; }
    IEnemy* Target() const { return target_; }
    float DefaultSpeed() const { return defaultSpeed_; }

    // The arrival radius around the end point.
    float hitDistance = 0.65f;
    // The base speed until Init, then the speed of the current flight.
    float speed;
    ParticleType hitFxType;

  private:
    void Update();
    void Complete();

    SceneNode* node_;
    ITime& time_;
    float defaultSpeed_ = 0.0f;
    Vec3 endPose_{0.0f};
    float damage_ = 0.0f;
    IEnemy* target_ = nullptr;
    bool isActive_ = false;
    std::function<PoolParticle*(ParticleType)> getParticle_;
    Event<IProjectile*> onCompleteFire_;
    SubscriptionBag subscriptions_;
};

}  // namespace rr
