/*
 * Creates projectiles from a template and runs Init on each, because Fire multiplies the base
 * speed that Init stores, which is 0 until then.
 */
#include "combat/ProjectileFabric.h"

#include <utility>

#include "combat/Projectile.h"

namespace rr {

ProjectileFabric::ProjectileFabric(ProjectileMaker projectileTemplate,
                                   IFxPoolManager& fxPoolManager)
    : _template(std::move(projectileTemplate)), _fxPoolManager(fxPoolManager) {}

std::unique_ptr<IProjectile> ProjectileFabric::CreateProjectile() {
    // ProjectilePool::CreateItem skips a null result.
    if (!_template) {
        return nullptr;
    }
    std::unique_ptr<Projectile> projectile = _template();
    if (projectile) {
        projectile->Init(_fxPoolManager);
    }
    return projectile;
}

}  // namespace rr
