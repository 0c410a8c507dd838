/*
 * Keeps projectiles moving between an idle queue and a list of those in flight, while a separate
 * list owns them for the pool's lifetime. The constructor fills the queue, GetFromPool refills it
 * when it runs low, and each projectile's completion event leads back to AddToPool. StockFor can
 * make projectiles early, which later refills use before asking the fabric for more.
 */
#include "combat/ProjectilePool.h"

#include <algorithm>

#include "combat/IProjectileFabric.h"
#include "platform/SceneNode.h"

namespace rr {

ProjectilePool::ProjectilePool(IProjectileFabric& projectileFabric, SceneNode* parent,
                               ProjectileType type)
    : projectileType_(type), parent_(parent), projectileFabric_(projectileFabric) {
    CreatePool();
}

IProjectile* ProjectilePool::GetFromPool() {
    // Checked before taking one: with minPoolSize 1 a refill happens only when the queue is empty.
    // It can still be empty afterwards if the fabric makes nothing.
    if (static_cast<std::int32_t>(pool.size()) < minPoolSize && generateCount > 0) {
        for (std::int32_t i = 0; i < generateCount; ++i) {
            CreateItem();
        }
    }
    if (pool.empty()) {
        return nullptr;
    }
    IProjectile* projectile = pool.front();
    pool.pop_front();
    objectsInField_.push_back(projectile);
    if (SceneNode* node = projectile->transform()) {
        node->SetParent(nullptr, true);
    }
    return projectile;
}

void ProjectilePool::AddToPool(IProjectile* item) {
    auto it = std::find(objectsInField_.begin(), objectsInField_.end(), item);
    if (item == nullptr || it == objectsInField_.end()) {
        return;
    }
    objectsInField_.erase(it);
    pool.push_back(item);
    if (SceneNode* node = item->transform()) {
        node->SetParent(parent_, true);
    }
}

void ProjectilePool::ResetPool() {
    while (!objectsInField_.empty()) {
        IProjectile* projectile = objectsInField_.back();
        // EndFlight raises no completion event, so the projectile is returned explicitly;
        // AddToPool also shortens the list, which lets the loop end.
        projectile->EndFlight();
        AddToPool(projectile);
    }
}

void ProjectilePool::CreatePool() {
    pool.clear();
    for (std::int32_t i = 0; i < poolSize; ++i) {
        CreateItem();
    }
}

void ProjectilePool::CreateItem() {
    if (nextStock_ < stock_.size()) {
        pool.push_back(stock_[nextStock_++]);
        return;
    }
    if (IProjectile* item = MakeItem())
        pool.push_back(item);
}

IProjectile* ProjectilePool::MakeItem() {
    std::unique_ptr<IProjectile> projectile = projectileFabric_.CreateProjectile();
    if (!projectile) {
        return nullptr;
    }
    IProjectile* item = projectile.get();
    if (SceneNode* node = item->transform()) {
        node->SetParent(parent_, true);
    }
    subscriptions_.Add(
        item->onCompleteFire().Subscribe([this](IProjectile* done) { AddToPool(done); }));
    // Moving the owner leaves the projectile where it is, so the raw pointers in the queue and
    // lists stay valid.
    owned_.push_back(std::move(projectile));
    // Room for every projectile in flight at once, or idle at once, so that firing never
    // reaches the heap.
    objectsInField_.reserve(owned_.size());
    pool.reserve(owned_.size());
    return item;
}

void ProjectilePool::StockFor(std::size_t inUse) {
    // A refill comes when fewer than minPoolSize projectiles wait, with at most inUse - 1 of
    // them in flight, and makes generateCount at once.
    const auto waiting = static_cast<std::size_t>(std::max(minPoolSize, 1));
    const auto refill = static_cast<std::size_t>(std::max(generateCount, 0));
    // With the default sizes and inUse 20 this gives 19 + 0 + 3 = 22. Ten exist already, so twelve
    // are stocked, enough for the refills at the 11th, 14th, 17th and 20th handout when none
    // return in between.
    const std::size_t owned = inUse == 0 ? 0 : inUse - 1 + waiting - 1 + refill;
    while (owned_.size() < owned) {
        IProjectile* item = MakeItem();
        if (item == nullptr)
            break;
        stock_.push_back(item);
    }
}

}  // namespace rr
