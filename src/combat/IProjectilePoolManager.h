#pragma once

#include "combat/IProjectile.h"
#include "combat/ProjectileType.h"

namespace rr {

// Hands out projectiles by kind; the cannons' only source of shots.
class IProjectilePoolManager {
  public:
    virtual ~IProjectilePoolManager() = default;
    // Nullptr for a kind that has no pool.
    virtual IProjectile* GetProjectile(ProjectileType type) = 0;
};

}  // namespace rr
