/*
 * Turns stored settings into scene nodes with their looks, then wraps each node in the component
 * that drives it. The caller owns the returned component, while the node comes from the scene
 * graph and is held only by pointer.
 */
#include "combat/ProjectileTemplate.h"

#include <utility>

#include "combat/PoolParticle.h"
#include "combat/Projectile.h"
#include "platform/ISceneGraph.h"
#include "platform/MeshLook.h"
#include "platform/ParticleLook.h"

namespace rr {

ProjectileTemplate::ProjectileTemplate(ProjectileSettings projectile, HitFxSettings hitFx,
                                       ISceneGraph& sceneGraph, IUpdateStreams& streams,
                                       ITime& time)
    : projectile_(std::move(projectile)),
      hitFx_(std::move(hitFx)),
      sceneGraph_(sceneGraph),
      streams_(streams),
      time_(time) {}

std::unique_ptr<Projectile> ProjectileTemplate::MakeProjectile() const {
    SceneNode* node = sceneGraph_.CreateNode("Projectile");
    node->Add<MeshLook>(projectile_.mesh);
    auto projectile = std::make_unique<Projectile>(*node, projectile_.speed, projectile_.hitFxType,
                                                   streams_, time_);
    // Replaces the component's default arrival radius; the base speed went in through the
    // constructor and is fixed as the base by a later Init.
    projectile->hitDistance = projectile_.hitDistance;
    return projectile;
}

std::unique_ptr<PoolParticle> ProjectileTemplate::MakeHitFx(SceneNode* parent) const {
    SceneNode* node = sceneGraph_.CreateNode("HitFx", parent);
    // The look and the component get the same lifetime, so the effect's duration matches the time
    // before it returns to its pool.
    ParticleLook& look = node->Add<ParticleLook>(hitFx_.effect, hitFx_.lifeTime);
    return std::make_unique<PoolParticle>(*node, &look, hitFx_.particleType, hitFx_.lifeTime,
                                          streams_, time_);
}

}  // namespace rr
