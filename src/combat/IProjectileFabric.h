#pragma once

#include <memory>

#include "combat/IProjectile.h"

namespace rr {

// Makes new projectiles, ready to fly; the caller owns what it gets.
class IProjectileFabric {
  public:
    virtual ~IProjectileFabric() = default;
    virtual std::unique_ptr<IProjectile> CreateProjectile() = 0;
};

}  // namespace rr
