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
    : _monoZombie(std::move(monoZombie)), _enemyController(enemyController), _random(random) {}

void ZombieEnemy::SetData(const EnemyData& d) {
    _enemyInfo.index = d.index;
    _enemyInfo.isboss = d.isBoss;
    _enemyInfo.endPose = d.endPosition;
    _enemyInfo.fakeWave = d.fakeWave;
    transform()->SetWorldPosition(d.startPose);
    _gold = d.stats.gold;
    HP = d.stats.hp;
    MaxHP = d.stats.hp;
    Wave = d.wave;
    _isDead = false;
    _movedFrom.reset();
    _index = d.index;
    Speed = _random.Range(minSpeed, MaxSpeed);
    _monoZombie->SetData(d.VisualData, Speed / MaxSpeed, d.isBoss);
}

void ZombieEnemy::Move() {
    if (_isDead)
        return;
    SceneNode* node = transform();
    const Vec3 p = node->WorldPosition();
    // Standing still (attacking, or a frame without a physics step) gives the same velocity,
    // animator flag and rotation as last time: they are set already.
    if (_movedFrom && *_movedFrom == MoveInputs{p, Speed, attackDistance})
        return;
    _movedFrom = MoveInputs{p, Speed, attackDistance};
    const Vec3 d = target() - p;
    AnimatorParams* animator = _monoZombie->animator;
    PhysicsBody* rb = _monoZombie->rb;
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
            rb->velocity = Vec3(n.x * Speed, 0.0f, n.z * Speed);
    }
    node->SetWorldRotation(Rotation::LookRotation(d, Vec3(0.0f, 1.0f, 0.0f)));
}

void ZombieEnemy::SetDamage(float damage) {
    if (_isDead)
        return;
    HP = std::max(std::min(HP - damage, MaxHP), 0.0f);
    _enemyController.DamageEnemy(this, static_cast<std::int32_t>(damage));
    if (HP <= 0.0f)
        Die();
}

void ZombieEnemy::Die() {
    _isDead = true;
    // The body falls where it was hit: without this it would glide on at its walking pace
    // while its fall plays. The next spawn makes it free again.
    if (PhysicsBody* rb = _monoZombie->rb) {
        rb->velocity = Vec3(0.0f, 0.0f, 0.0f);
        rb->isKinematic = true;
    }
    _enemyController.KillEnemy(this);
}

EnemyInfo& ZombieEnemy::GetEnemyInfo() {
    _enemyInfo.pose = transform()->WorldPosition();
    return _enemyInfo;
}

}  // namespace rr
