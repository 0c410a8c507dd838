/*
 * Builds the pools of projectiles and hit effects in two steps, then sizes them for a train. The
 * constructor makes the scene nodes, the template and the effect pool; Init adds what needs the
 * level manager. StockForTrain comes after Init, because the projectile pool is null until then.
 */
#include "app/PoolContainer.h"

#include <glm/geometric.hpp>

#include "combat/Cannon.h"

namespace rr {

PoolContainer::PoolContainer(const SceneSettings& settings, const PlatformServices& platform)
    : projectileSpeed_(settings.projectile.speed),
      shotRange_(Cannon::kRange + glm::length(settings.carriage.firePointOffset)),
      effectLifetime_(settings.hitFx.lifeTime) {
    projectile0parent = platform.scene.CreateNode("Projectiles");
    // Idle projectiles wait under this node; flying ones leave it, so it stays hidden.
    projectile0parent->SetActive(false);
    fxParent = platform.scene.CreateNode("HitEffects");
    projectileTemplate = std::make_unique<ProjectileTemplate>(
        settings.projectile, settings.hitFx, platform.scene, platform.streams, platform.time);
    // The factory holds this plain pointer, so projectileTemplate must not be replaced or reset
    // while the effect pool can still make effects.
    ProjectileTemplate* templ = projectileTemplate.get();
    fxPoolProj0 =
        std::make_unique<FxPool>([templ](SceneNode* parent) { return templ->MakeHitFx(parent); },
                                 fxParent, ParticleType::Proj0, settings.hitFxPoolSize);
}

void PoolContainer::Init(ILevelManager& levelManager) {
    // Each step passes on what the one before made: effect pool, its manager, projectile factory,
    // projectile pool, pool manager. Reordering them would dereference a null pointer.
    fxPoolProj0->Init();
    fxPoolManager =
        std::make_unique<rr::FxPoolManager>(levelManager, std::vector<FxPool*>{fxPoolProj0.get()});
    ProjectileTemplate* templ = projectileTemplate.get();
    projectileFabric = std::make_unique<ProjectileFabric>(
        [templ] { return templ->MakeProjectile(); }, *fxPoolManager);
    projectilePool = std::make_unique<ProjectilePool>(*projectileFabric, projectile0parent,
                                                      ProjectileType::Proj0);
    projectilePoolManager = std::make_unique<rr::ProjectilePoolManager>(
        levelManager, std::vector<IProjectilePool*>{projectilePool.get()});
}

void PoolContainer::StockForTrain(const ITrainDamageManager& damage, std::int32_t cannons) {
    stocked = TrainShotBound::Of(damage, cannons, projectileSpeed_, shotRange_, effectLifetime_);
    projectilePool->StockFor(stocked.shots);
    fxPoolProj0->Prepare(stocked.effects);
}

}  // namespace rr
