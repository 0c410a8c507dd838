/*
 * Cycles projectiles between an idle queue and a handed-out list while _owned keeps them alive.
 * GetFromPool moves one out, and its onCompleteFire brings it back through AddToPool.
 */
#include "combat/ProjectilePool.h"

#include <algorithm>

#include "combat/IProjectileFabric.h"
#include "platform/SceneNode.h"

namespace rr {

ProjectilePool::ProjectilePool(IProjectileFabric& projectileFabric, SceneNode* parent_,
                               ProjectileType type)
    : _projectileType(type), parent(parent_), _projectileFabric(projectileFabric) {
    // Runs after the member initialisers, so the default poolSize of 10 applies; changing poolSize
    // later makes no more projectiles.
    CreatePool();
}

IProjectile* ProjectilePool::GetFromPool() {
    // With the defaults 1 and 3, an empty queue gains three: one goes out and two stay.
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
    objectsInField.push_back(projectile);
    if (SceneNode* node = projectile->transform()) {
        node->SetParent(nullptr, true);
    }
    return projectile;
}

void ProjectilePool::AddToPool(IProjectile* item) {
    auto it = std::find(objectsInField.begin(), objectsInField.end(), item);
    if (item == nullptr || it == objectsInField.end()) {
        return;
    }
    objectsInField.erase(it);
    pool.push_back(item);
    if (SceneNode* node = item->transform()) {
        node->SetParent(parent, true);
    }
}

void ProjectilePool::ResetPool() {
    while (!objectsInField.empty()) {
        IProjectile* projectile = objectsInField.back();
        // EndFlight comes before the return, since a queued projectile that was still active would
        // keep moving and could deal damage. AddToPool then removes this last entry, so the loop
        // ends.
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
    std::unique_ptr<IProjectile> projectile = _projectileFabric.CreateProjectile();
    if (!projectile) {
        return;
    }
    IProjectile* item = projectile.get();
    if (SceneNode* node = item->transform()) {
        node->SetParent(parent, true);
    }
    // Subscribed once at creation, which covers every later flight of the same projectile.
    _subscriptions.Add(
        item->onCompleteFire().Subscribe([this](IProjectile* done) { AddToPool(done); }));
    pool.push_back(item);
    _owned.push_back(std::move(projectile));
    // Room for every projectile in flight at once, so that firing never reaches the heap.
    objectsInField.reserve(_owned.size());
}

}  // namespace rr
