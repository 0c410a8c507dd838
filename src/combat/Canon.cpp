#include "combat/Canon.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "combat/IProjectile.h"
#include "combat/IProjectilePoolManager.h"
#include "combat/ITrainDamageManager.h"
#include "combat/MonoCanon.h"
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

Canon::Canon(IEnemyController& enemyController, ITrainDamageManager& damageManager,
             MonoCanon& monoCanon, IProjectilePoolManager& poolManager, ITime& time,
             const TargetScan* scan)
    : _monoCanon(monoCanon),
      _damageManager(damageManager),
      _enemyController(enemyController),
      _poolManager(poolManager),
      _time(time),
      _scan(scan) {}

void Canon::SetLevel(std::int32_t level_) {
    level = level_;
    prjectilyMultiplySpeed = _damageManager.GetProjectileSpeed(level);
}

bool Canon::IsValidTarget(const IEnemy* target) const {
    SceneNode* base = _monoCanon.transform();
    if (base == nullptr) {
        return false;
    }
    return IsValidTarget(target, Pose{base->WorldPosition(), base->Right()});
}

bool Canon::IsValidTarget(const IEnemy* target, const Pose& base) const {
    if (target == nullptr || target->IsDead()) {
        return false;
    }
    const SceneNode* node = target->transform();
    if (node == nullptr) {
        return false;
    }
    return InReach(node->WorldPosition(), base);
}

bool Canon::InReach(const Vec3& position, const Pose& base) const {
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

void Canon::SelectTarget() {
    SceneNode* baseNode = _monoCanon.transform();
    if (baseNode == nullptr) {
        _target = nullptr;
        return;
    }
    // The base's pose is worked out once for all the zombies it is tested against.
    const Pose base{baseNode->WorldPosition(), baseNode->Right()};
    if (_target != nullptr && IsValidTarget(_target, base)) {
        return;
    }
    _target = nullptr;
    if (_scan != nullptr && _scan->IsGathered()) {
        for (const TargetScan::Target& candidate : _scan->Targets()) {
            if (InReach(candidate.position, base)) {
                _target = candidate.enemy;
                return;
            }
        }
        return;
    }
    for (IEnemy* enemy : _enemyController.enemies()) {
        if (enemy != nullptr && IsValidTarget(enemy, base)) {
            _target = enemy;
            return;
        }
    }
}

void Canon::Update() {
    SelectTarget();
    curFireDelay += _time.DeltaTime();
    if (_target == nullptr) {
        return;
    }
    TurnBarrel();
    Fire();
}

void Canon::TurnBarrel() {
    SceneNode* barrel = _monoCanon.Canon;
    if (barrel == nullptr) {
        return;
    }
    const Vec3 targetPosition = _target->transform()->WorldPosition();
    const Vec3 barrelPosition = barrel->WorldPosition();
    const Vec3 flat(targetPosition.x - barrelPosition.x, 0.0f, targetPosition.z - barrelPosition.z);
    const Quat look = Rotation::LookRotation(flat, Vec3(0.0f, 1.0f, 0.0f));
    const float factor = std::min(1.0f, rotateSpeed * _time.DeltaTime());
    const Quat s = Rotation::Slerp(barrel->WorldRotation(), look, factor);
    // Only the turn about the vertical axis is kept. Dropping x and z leaves a quaternion that
    // is no longer of unit length when the barrel was tilted, and a longer one would scale the
    // barrel as well as turn it, so it is normalised.
    Quat yaw(s.w, 0.0f, s.y, 0.0f);
    const float yawLength = glm::length(yaw);
    yaw = yawLength > kNoDirection ? yaw / yawLength : Rotation::Identity();
    barrel->SetWorldRotation(yaw);
}

void Canon::Fire() {
    if (_target == nullptr) {
        return;
    }
    if (curFireDelay < _damageManager.GetCanonReload(level)) {
        return;
    }
    curFireDelay = 0.0f;
    _monoCanon.OnFire();
    const float damage = _damageManager.GetCanonDamage(level);
    IProjectile* projectile = _poolManager.GetProjectile(ProjectileType::Proj0);
    if (projectile == nullptr) {
        return;
    }
    SceneNode* firePoint =
        _monoCanon.firePoint != nullptr ? _monoCanon.firePoint : _monoCanon.transform();
    projectile->Fire(firePoint->WorldPosition(), _target, damage, prjectilyMultiplySpeed);
}

}  // namespace rr
