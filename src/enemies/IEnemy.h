#pragma once

#include <cstdint>

#include "enemies/EnemyData.h"
#include "enemies/EnemyInfo.h"
#include "platform/Int2.h"

namespace rr {

class SceneNode;

// A zombie as the rest of the game sees it. The pool owns every zombie; others hold
// plain IEnemy pointers, which stay valid for the whole scene.
class IEnemy {
  public:
    virtual ~IEnemy() = default;
    // Damage on a dead zombie is ignored.
    virtual void SetDamage(float damage) = 0;
    virtual bool IsDead() const = 0;
    // One frame of walking towards the end point, or of attacking once there.
    virtual void Move() = 0;
    virtual void Die() = 0;
    // The cell the zombie belongs to.
    virtual Int2 Index() const = 0;
    virtual void SetData(const EnemyData& enemyData) = 0;
    virtual SceneNode* transform() const = 0;
    // The zombie's own record, its position refreshed; not a copy.
    virtual EnemyInfo& GetEnemyInfo() = 0;
    virtual std::int32_t Gold() const = 0;
};

}  // namespace rr
