#pragma once

#include <functional>
#include <memory>

#include "combat/IProjectileFabric.h"

namespace rr {

class IFxPoolManager;
class Projectile;

// Makes projectiles from the projectile template and binds them to the hit effects.
class ProjectileFabric final : public IProjectileFabric {
  public:
    // Makes one new projectile at the scene root.
    using ProjectileMaker = std::function<std::unique_ptr<Projectile>()>;

    ProjectileFabric(ProjectileMaker projectileTemplate, IFxPoolManager& fxPoolManager);

    std::unique_ptr<IProjectile> CreateProjectile() override;

  private:
    ProjectileMaker template_;
    IFxPoolManager& fxPoolManager_;
};

}  // namespace rr
