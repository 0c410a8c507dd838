/*
 * Builds projectiles and hit effects as a new scene node, a look on it and a component that refers
 * to that node. The settings are held by value, so one template can serve any number of calls.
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
    : _projectile(std::move(projectile)),
      _hitFx(std::move(hitFx)),
      _sceneGraph(sceneGraph),
      _streams(streams),
      _time(time) {}

std::unique_ptr<Projectile> ProjectileTemplate::MakeProjectile() const {
    SceneNode* node = _sceneGraph.CreateNode("Projectile");
    node->Add<MeshLook>(_projectile.mesh);
    auto projectile = std::make_unique<Projectile>(*node, _projectile.Speed, _projectile.HitFxType,
                                                   _streams, _time);
    // Set after construction because the constructor does not take it; otherwise the class default
    // of 0.65 would stay.
    projectile->hitDistance = _projectile.hitDistance;
    return projectile;
}

std::unique_ptr<PoolParticle> ProjectileTemplate::MakeHitFx(SceneNode* parent) const {
    SceneNode* node = _sceneGraph.CreateNode("HitFx", parent);
    // One lifeTime feeds both the look and the PoolParticle timer, so the two agree. The effect
    // stays inactive until Activate.
    ParticleLook& look = node->Add<ParticleLook>(_hitFx.effect, _hitFx.lifeTime);
    return std::make_unique<PoolParticle>(*node, &look, _hitFx.particleType, _hitFx.lifeTime,
                                          _streams, _time);
}

}  // namespace rr
