#pragma once

#include <cstdint>

#include "combat/ICarriageCannon.h"
#include "platform/Vec.h"

namespace rr {

class IEnemy;
class IEnemyController;
class IProjectilePoolManager;
class ITime;
class ITrainDamageManager;
class MonoCannon;
class TargetScan;

// A carriage's cannon. Every frame it keeps or chooses a zombie in range on its base node's left
// side, turns its barrel towards it about the vertical axis and fires when its reload time has
// passed. The zombie list's order decides the choice, not the distance.
class Cannon final : public ICarriageCannon {
  public:
    // With a scan, the cannon chooses among the zombies it gathered while it holds them.
    Cannon(IEnemyController& enemyController, ITrainDamageManager& damageManager,
           MonoCannon& monoCannon, IProjectilePoolManager& poolManager, ITime& time,
           const TargetScan* scan = nullptr);
    Cannon(const Cannon&) = delete;
    Cannon& operator=(const Cannon&) = delete;

    void Update() override;
    void Fire() override;
    std::int32_t Level() const override { return level_; }
    void SetLevel(std::int32_t level) override;

    bool IsValidTarget(const IEnemy* target) const;
    IEnemy* Target() const { return target_; }
    float CurFireDelay() const { return curFireDelay_; }
    float ProjectileMultiplySpeed() const { return projectileMultiplySpeed_; }
    MonoCannon& GetMonoCannon() const { return monoCannon_; }

    // The range every cannon is made with.
    static constexpr float kRange = 8.0f;
    // Range in world units; a target exactly this far is in range.
    float maxDistance = kRange;
    // The least value of the side test: the horizontal product of the unit direction to the
    // target with the base node's left axis.
    float angleLimiter = 0.4f;
    // The barrel's turning factor per second.
    float rotateSpeed = 10.0f;

  private:
    // Where the base node is and its right axis, in the world.
    struct Pose {
        Vec3 position;
        Vec3 right;
    };

    bool IsValidTarget(const IEnemy* target, const Pose& base) const;
    // Whether a point is within range on the base's left side.
    bool InReach(const Vec3& position, const Pose& base) const;
    void SelectTarget();
    void TurnBarrel();

    IEnemy* target_ = nullptr;
    MonoCannon& monoCannon_;
    float curFireDelay_ = 0.0f;
    ITrainDamageManager& damageManager_;
    IEnemyController& enemyController_;
    IProjectilePoolManager& poolManager_;
    ITime& time_;
    std::int32_t level_ = 0;
    float projectileMultiplySpeed_ = 0.0f;
    const TargetScan* scan_;
};

}  // namespace rr
