#include "combat/Cannon.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "combat/IProjectile.h"
#include "combat/IProjectilePoolManager.h"
#include "combat/ITrainDamageManager.h"
#include "combat/MonoCannon.h"
#include "combat/TargetScan.h"
#include "enemies/IEnemy.h"
#include "enemies/IEnemyController.h"
#include "platform/ITime.h"
#include "platform/Rotation.h"
#include "platform/SceneNode.h"

namespace rr {

namespace {

// Below this length the direction to a target counts as none.
constexpr float kNoDirection = 1e-5f;

}  // namespace

Cannon::Cannon(IEnemyController& enemyController, ITrainDamageManager& damageManager,
               MonoCannon& monoCannon, IProjectilePoolManager& poolManager, ITime& time,
               const TargetScan* scan)
    : monoCannon_(monoCannon),
      damageManager_(damageManager),
      enemyController_(enemyController),
      poolManager_(poolManager),
      time_(time),
      scan_(scan) {}

void Cannon::SetLevel(std::int32_t level) {
    level_ = level;
    projectileMultiplySpeed_ = damageManager_.GetProjectileSpeed(level_);
}

bool Cannon::IsValidTarget(const IEnemy* target) const {
    SceneNode* base = monoCannon_.transform();
    if (base == nullptr) {
        return false;
    }
    return IsValidTarget(target, Pose{base->WorldPosition(), base->Right()});
}

bool Cannon::IsValidTarget(const IEnemy* target, const Pose& base) const {
    if (target == nullptr || target->IsDead()) {
        return false;
    }
    const SceneNode* node = target->transform();
    if (node == nullptr) {
        return false;
    }
    return InReach(node->WorldPosition(), base);
}

bool Cannon::InReach(const Vec3& position, const Pose& base) const {
    const Vec3 d = position - base.position;
    // Most zombies are far out of range: the squared distance, with a margin for its rounding,
    // turns them down without a square root, and the test below decides the rest.
    const float farSquared = maxDistance * maxDistance * 1.001f;
    if (glm::dot(d, d) > farSquared) {
        return false;
    }
    const float length = glm::length(d);
    if (length > maxDistance) {
        return false;
    }
    const Vec3 u = length > kNoDirection ? d / length : Vec3(0.0f);
    const Vec3& r = base.right;
    // The height is left out of the product, though u was normalised with it.
    return -(u.x * r.x + u.z * r.z) >= angleLimiter;
}

void Cannon::SelectTarget() {
    SceneNode* baseNode = monoCannon_.transform();
    if (baseNode == nullptr) {
        target_ = nullptr;
        return;
    }
    // The base's pose is worked out once for all the zombies it is tested against.
    const Pose base{baseNode->WorldPosition(), baseNode->Right()};
    if (target_ != nullptr && IsValidTarget(target_, base)) {
        return;
    }
    target_ = nullptr;
    if (scan_ != nullptr && scan_->IsGathered()) {
        for (const TargetScan::Target& candidate : scan_->Targets()) {
            if (InReach(candidate.position, base)) {
                target_ = candidate.enemy;
                return;
            }
        }
        return;
    }
    for (IEnemy* enemy : enemyController_.enemies()) {
        if (enemy != nullptr && IsValidTarget(enemy, base)) {
            target_ = enemy;
            return;
        }
    }
}

void Cannon::Update() {
    SelectTarget();
    curFireDelay_ += time_.DeltaTime();
    if (target_ == nullptr) {
        return;
    }
    TurnBarrel();
    Fire();
}

void Cannon::TurnBarrel() {
    SceneNode* barrel = monoCannon_.cannon;
    if (barrel == nullptr) {
        return;
    }
    const Vec3 targetPosition = target_->transform()->WorldPosition();
    const Vec3 barrelPosition = barrel->WorldPosition();
    const Vec3 flat(targetPosition.x - barrelPosition.x, 0.0f, targetPosition.z - barrelPosition.z);
    const Quat look = Rotation::LookRotation(flat, Vec3(0.0f, 1.0f, 0.0f));
    const float factor = std::min(1.0f, rotateSpeed * time_.DeltaTime());
    const Quat s = Rotation::Slerp(barrel->WorldRotation(), look, factor);
    // Only the turn about the vertical axis is kept. Dropping x and z leaves a quaternion that
    // is no longer of unit length when the barrel was tilted, and a longer one would scale the
    // barrel as well as turn it, so it is normalised.
    Quat yaw(s.w, 0.0f, s.y, 0.0f);
    const float yawLength = glm::length(yaw);
    yaw = yawLength > kNoDirection ? yaw / yawLength : Rotation::Identity();
    barrel->SetWorldRotation(yaw);
}

void Cannon::Fire() {
    if (target_ == nullptr) {
        return;
    }
    if (curFireDelay_ < damageManager_.GetCannonReload(level_)) {
        return;
    }
    curFireDelay_ = 0.0f;
    monoCannon_.OnFire();
    const float damage = damageManager_.GetCannonDamage(level_);
    IProjectile* projectile = poolManager_.GetProjectile(ProjectileType::Proj0);
    if (projectile == nullptr) {
        return;
    }
    SceneNode* firePoint =
        monoCannon_.firePoint != nullptr ? monoCannon_.firePoint : monoCannon_.transform();
    projectile->Fire(firePoint->WorldPosition(), target_, damage, projectileMultiplySpeed_);
}

}  // namespace rr
