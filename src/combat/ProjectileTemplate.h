#pragma once

#include <memory>

#include "combat/CombatSettings.h"

namespace rr {

class ISceneGraph;
class ITime;
class IUpdateStreams;
class PoolParticle;
class Projectile;
class SceneNode;

// Builds projectiles and hit effects from their designer settings: a node with a mesh or a
// particle look and the component on it.
class ProjectileTemplate {
  public:
    ProjectileTemplate(ProjectileSettings projectile, HitFxSettings hitFx, ISceneGraph& sceneGraph,
                       IUpdateStreams& streams, ITime& time);

    // A new projectile at the scene root.
    std::unique_ptr<Projectile> MakeProjectile() const;
    // A new idle hit effect under parent.
    std::unique_ptr<PoolParticle> MakeHitFx(SceneNode* parent) const;

    const ProjectileSettings& GetProjectileSettings() const { return projectile_; }
    const HitFxSettings& GetHitFxSettings() const { return hitFx_; }

  private:
    ProjectileSettings projectile_;
    HitFxSettings hitFx_;
    ISceneGraph& sceneGraph_;
    IUpdateStreams& streams_;
    ITime& time_;
};

}  // namespace rr
