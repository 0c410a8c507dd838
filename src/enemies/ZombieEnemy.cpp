#include "enemies/ZombieEnemy.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "enemies/IEnemyController.h"
#include "platform/AnimatorParams.h"
#include "platform/PhysicsBody.h"
#include "platform/Random.h"
#include "platform/Rotation.h"
#include "platform/SceneNode.h"

namespace rr {

ZombieEnemy::ZombieEnemy(std::unique_ptr<MonoZombie> monoZombie, IEnemyController& enemyController,
                         Random& random)
    : monoZombie_(std::move(monoZombie)), enemyController_(enemyController), random_(random) {}

void ZombieEnemy::SetData(const EnemyData& d) {
    enemyInfo_.index = d.index;
    enemyInfo_.isBoss = d.isBoss;
    enemyInfo_.endPose = d.endPosition;
    enemyInfo_.fakeWave = d.fakeWave;
    transform()->SetWorldPosition(d.startPose);
    gold_ = d.stats.gold;
    hp = d.stats.hp;
    maxHP = d.stats.hp;
    wave = d.wave;
    isDead_ = false;
    movedFrom_.reset();
    index_ = d.index;
    speed = random_.Range(minSpeed, maxSpeed);
    monoZombie_->SetData(d.visualData, speed / maxSpeed, d.isBoss);
}

void ZombieEnemy::Move() {
    if (isDead_)
        return;
    SceneNode* node = transform();
    const Vec3 p = node->WorldPosition();
    // Standing still (attacking, or a frame without a physics step) gives the same velocity,
    // animator flag and rotation as last time: they are set already.
    if (movedFrom_ && *movedFrom_ == MoveInputs{p, speed, attackDistance})
        return;
    movedFrom_ = MoveInputs{p, speed, attackDistance};
    const Vec3 d = target() - p;
    AnimatorParams* animator = monoZombie_->animator;
    PhysicsBody* rb = monoZombie_->rb;
    if (glm::length(d) <= attackDistance) {
        if (animator)
            animator->SetBool("IsAttacking", true);
        if (rb)
            rb->velocity = Vec3(0.0f, 0.0f, 0.0f);
    } else {
        if (animator)
            animator->SetBool("IsAttacking", false);
        const float len = glm::length(d);
        // Normalised with its height, then flattened: a slope slows the zombie a little.
        const Vec3 n = len > 0.00001f ? d / len : Vec3(0.0f, 0.0f, 0.0f);
        if (rb)
            rb->velocity = Vec3(n.x * speed, 0.0f, n.z * speed);
    }
    node->SetWorldRotation(Rotation::LookRotation(d, Vec3(0.0f, 1.0f, 0.0f)));
}

void ZombieEnemy::SetDamage(float damage) {
    if (isDead_)
        return;
    hp = std::max(std::min(hp - damage, maxHP), 0.0f);
    enemyController_.DamageEnemy(this, static_cast<std::int32_t>(damage));
    if (hp <= 0.0f)
        Die();
}

void ZombieEnemy::Die() {
    isDead_ = true;
    // The body falls where it was hit: without this it would glide on at its walking pace
    // while its fall plays. The next spawn makes it free again.
    if (PhysicsBody* rb = monoZombie_->rb) {
        rb->velocity = Vec3(0.0f, 0.0f, 0.0f);
        rb->isKinematic = true;
    }
    enemyController_.KillEnemy(this);
}

EnemyInfo& ZombieEnemy::GetEnemyInfo() {
    enemyInfo_.pose = transform()->WorldPosition();
    return enemyInfo_;
}

}  // namespace rr
