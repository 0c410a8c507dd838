#pragma once

#include <map>
#include <vector>

#include "combat/IProjectilePoolManager.h"
#include "platform/Event.h"
#include "platform/Subscription.h"

namespace rr {

class ILevelManager;
class IProjectilePool;

// The projectile pools by kind. Every level start takes all projectiles back.
class ProjectilePoolManager final : public IProjectilePoolManager {
  public:
    // The pools stay owned by the caller and must outlive the manager.
    ProjectilePoolManager(ILevelManager& levelManager, const std::vector<IProjectilePool*>& pools);
    ProjectilePoolManager(const ProjectilePoolManager&) = delete;
    ProjectilePoolManager& operator=(const ProjectilePoolManager&) = delete;

    IProjectile* GetProjectile(ProjectileType type) override;

    // Raised for every projectile handed out, that is for every shot a cannon fires.
    Event<>& OnProjectileFired() { return onProjectileFired_; }

  private:
    void ResetPools();

    std::map<ProjectileType, IProjectilePool*> pools_;
    SubscriptionBag subscriptions_;
    Event<> onProjectileFired_;
};

}  // namespace rr
