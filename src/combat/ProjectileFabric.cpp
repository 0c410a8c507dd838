/*
 * Runs the template maker and prepares its product for flight; an empty maker or a null product
 * gives null.
 */
#include "combat/ProjectileFabric.h"

#include <utility>

#include "combat/Projectile.h"

namespace rr {

ProjectileFabric::ProjectileFabric(ProjectileMaker projectileTemplate,
                                   IFxPoolManager& fxPoolManager)
    : template_(std::move(projectileTemplate)), fxPoolManager_(fxPoolManager) {}

std::unique_ptr<IProjectile> ProjectileFabric::CreateProjectile() {
    if (!template_) {
        return nullptr;
    }
    std::unique_ptr<Projectile> projectile = template_();
    if (projectile) {
        // Init records the current speed as the base that Fire multiplies, so it must run before
        // the first shot.
        projectile->Init(fxPoolManager_);
    }
    return projectile;
}

}  // namespace rr
