#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "enemies/IEnemy.h"
#include "enemies/MonoZombie.h"

namespace rr {

class IEnemyController;
class Random;

// The logic of one zombie: walks straight to its end point by its physics body's velocity,
// attacks once close, takes damage and reports its death to the controller.
class ZombieEnemy final : public IEnemy {
  public:
    ZombieEnemy(std::unique_ptr<MonoZombie> monoZombie, IEnemyController& enemyController,
                Random& random);

    void SetDamage(float damage) override;
    bool IsDead() const override { return isDead_; }
    void Move() override;
    void Die() override;
    Int2 Index() const override { return index_; }
    void SetData(const EnemyData& enemyData) override;
    SceneNode* transform() const override { return monoZombie_->Node(); }
    EnemyInfo& GetEnemyInfo() override;
    std::int32_t Gold() const override { return gold_; }

    MonoZombie& monoZombie() const { return *monoZombie_; }

    float hp = 0.0f;
    float maxHP = 0.0f;
    std::int32_t wave = 0;
    float attackDistance = 1.0f;
    float speed = 0.0f;
    float minSpeed = 0.5f;
    float maxSpeed = 1.0f;

  private:
    const Vec3& target() const { return enemyInfo_.endPose; }

    // What the last Move turned and sped the zombie from; the target changes only with SetData,
    // which forgets it.
    struct MoveInputs {
        Vec3 pose{0.0f};
        float speed = 0.0f;
        float attackDistance = 0.0f;
        bool operator==(const MoveInputs&) const = default;
    };

    std::unique_ptr<MonoZombie> monoZombie_;
    IEnemyController& enemyController_;
    Random& random_;
    Int2 index_{0, 0};
    std::int32_t gold_ = 0;
    bool isDead_ = false;
    EnemyInfo enemyInfo_;
    std::optional<MoveInputs> movedFrom_;
};

}  // namespace rr
