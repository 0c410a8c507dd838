#include "combat/Projectile.h"

#include <glm/geometric.hpp>

#include "combat/IFxPoolManager.h"
#include "combat/PoolParticle.h"
#include "enemies/IEnemy.h"
#include "platform/ITime.h"
#include "platform/IUpdateStreams.h"
#include "platform/Rotation.h"
#include "platform/SceneNode.h"

namespace rr {

namespace {

// Below this distance the direction to the end point counts as none.
constexpr float kAtEndPoint = 1e-5f;

}  // namespace

Projectile::Projectile(SceneNode& node, float speed, ParticleType hitFxType,
                       IUpdateStreams& streams, ITime& time)
    : speed(speed), hitFxType(hitFxType), node_(&node), time_(time) {
    subscriptions_.Add(streams.Subscribe(UpdateStream::Component, [this] { Update(); }));
}

void Projectile::Init(IFxPoolManager& fxPoolManager) {
    defaultSpeed_ = speed;
    getParticle_ = [&fxPoolManager](ParticleType type) { return fxPoolManager.GetFromPool(type); };
}

void Projectile::Fire(const Vec3& startPose, IEnemy* target, float Damage, float speedMultiply) {
    node_->SetWorldPosition(startPose);
    // A shot at nothing has nowhere to fly: it ends at once, so that its pool takes it back.
    if (target == nullptr || target->transform() == nullptr) {
        isActive_ = false;
        target_ = nullptr;
        onCompleteFire_.Raise(this);
        return;
    }
    endPose_ = target->transform()->WorldPosition();
    target_ = target;
    damage_ = Damage;
    isActive_ = true;
    speed = defaultSpeed_ * speedMultiply;
}

void Projectile::EndFlight() {
    isActive_ = false;
    target_ = nullptr;
}

void Projectile::Update() {
    if (!isActive_) {
        return;
    }
    const Vec3 position = node_->WorldPosition();
    const Vec3 toEnd = endPose_ - position;
    const float distance = glm::length(toEnd);
    const Vec3 direction = distance > kAtEndPoint ? toEnd / distance : Vec3(0.0f);
    // A step is never longer than the way left: a fast shot that stepped over the arrival
    // radius would otherwise swing back and forth across the end point for ever.
    float step = time_.DeltaTime() * speed;
    if (step > distance) {
        step = distance;
    }
    const Vec3 next = position + direction * step;
    node_->SetWorldPosition(next);
    node_->SetWorldRotation(Rotation::LookRotation(direction));
    if (glm::length(endPose_ - next) <= hitDistance || target_->IsDead()) {
        Complete();
    }
}

void Projectile::Complete() {
    // The flight is over before anyone hears of it, so a handler that fires this projectile
    // again, or a reset inside the damage, is not undone afterwards.
    isActive_ = false;
    IEnemy* hit = target_;
    target_ = nullptr;
    SceneNode* hitNode = hit->transform();
    if (getParticle_) {
        PoolParticle* effect = getParticle_(hitFxType);
        if (effect != nullptr && effect->transform() != nullptr && hitNode != nullptr) {
            effect->transform()->SetWorldPosition(hitNode->WorldPosition());
        }
    }
    hit->SetDamage(damage_);
    onCompleteFire_.Raise(this);
}

}  // namespace rr
