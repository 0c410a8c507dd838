#pragma once

#include "combat/IProjectile.h"
#include "combat/ProjectileType.h"
#include "pool/IPool.h"

namespace rr {

// The pool of one kind of projectile.
class IProjectilePool : public IPool<IProjectile*> {
  public:
    virtual ProjectileType GetProjectileType() const = 0;
};

}  // namespace rr
