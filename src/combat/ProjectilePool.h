#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "combat/IProjectilePool.h"
#include "platform/RingQueue.h"
#include "platform/Subscription.h"

namespace rr {

class IProjectileFabric;
class SceneNode;

// The pool of one kind of projectile. It owns every projectile it makes; idle ones wait under
// the pool's node, handed-out ones fly at the scene root and return themselves when their flight
// ends. A return of a projectile that is not handed out is ignored.
class ProjectilePool final : public IProjectilePool {
  public:
    // Makes poolSize projectiles at once. The fabric must outlive the pool.
    ProjectilePool(IProjectileFabric& projectileFabric, SceneNode* parent, ProjectileType type);
    ProjectilePool(const ProjectilePool&) = delete;
    ProjectilePool& operator=(const ProjectilePool&) = delete;

    IProjectile* GetFromPool() override;
    void AddToPool(IProjectile* item) override;
    // Ends every flight and takes the projectiles back, the last handed out first.
    void ResetPool() override;
    ProjectileType GetProjectileType() const override { return projectileType_; }
    void StockFor(std::size_t inUse) override;
    // Projectiles made ahead of need that no refill has taken yet.
    std::size_t StockCount() const { return stock_.size() - nextStock_; }

    const std::vector<IProjectile*>& ObjectsInField() const { return objectsInField_; }
    // Every projectile the pool has made, idle or flying.
    std::size_t OwnedCount() const { return owned_.size(); }

    // Idle projectiles, the next one to be handed out at the front. A ring, so that shots
    // fired and ended do not reach the heap.
    RingQueue<IProjectile*> pool;
    std::int32_t minPoolSize = 1;
    std::int32_t generateCount = 3;
    std::int32_t poolSize = 10;

  private:
    void CreatePool();
    // A refill's new projectile: the next of the stock, else a new one.
    void CreateItem();
    // Makes a projectile under the pool's node that returns itself to the pool.
    IProjectile* MakeItem();

    ProjectileType projectileType_;
    std::vector<IProjectile*> objectsInField_;
    SceneNode* parent_;
    IProjectileFabric& projectileFabric_;
    std::vector<std::unique_ptr<IProjectile>> owned_;
    // Made by StockFor, taken by the refills from nextStock_ on, in the order they were made, so
    // that the same projectiles fly in the same order as if each had been made on demand.
    std::vector<IProjectile*> stock_;
    std::size_t nextStock_ = 0;
    SubscriptionBag subscriptions_;
};

}  // namespace rr
