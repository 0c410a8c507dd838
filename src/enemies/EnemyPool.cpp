/*
 * Recycles zombies between a waiting queue and the list of those in the field. CreatePool must
 * come first, since it supplies the controller that MakeOne passes to each new zombie. GetFromPool
 * hands out the zombie at the front of the queue, and AddToPool puts it back at the end.
 */
#include "enemies/EnemyPool.h"

#include <algorithm>

#include "enemies/IEnemy.h"
#include "enemies/IEnemyFabric.h"
#include "platform/AnimatorParams.h"
#include "platform/SceneNode.h"

namespace rr {

EnemyPool::EnemyPool(IEnemyFabric& enemyFabric, SceneNode* poolTransform)
    : parent_(poolTransform), enemyFabric_(enemyFabric) {}

void EnemyPool::MakeOne() {
    made_.push_back(enemyFabric_.CreateEnemy(*enemyController_));
    IEnemy* enemy = made_.back().get();
    if (SceneNode* node = enemy->transform()) {
        node->SetParent(parent_, true);
        // An enemy in play hangs under the scene root.
        if (SceneNode* root = node->SceneRoot())
            root->ReserveChildren(1);
    }
    pool.push_back(enemy);
    // Keeps room for every zombie made, so the push_back in GetFromPool needs no allocation.
    objectsInField_.reserve(made_.size());
}

void EnemyPool::CreatePool(IEnemyController& controller) {
    enemyController_ = &controller;
    pool.clear();
    for (std::int32_t i = 0; i < poolSize; ++i)
        MakeOne();
}

IEnemy* EnemyPool::GetFromPool() {
    // With the default values an empty queue gains three zombies and one leaves at once, so two
    // stay waiting.
    if (static_cast<std::int32_t>(pool.size()) < minPoolSize && generateCount > 0 &&
        enemyController_) {
        for (std::int32_t i = 0; i < generateCount; ++i)
            MakeOne();
    }
    if (pool.empty())
        return nullptr;
    IEnemy* enemy = pool.front();
    pool.pop_front();
    objectsInField_.push_back(enemy);
    if (SceneNode* node = enemy->transform())
        node->SetParent(nullptr, true);
    return enemy;
}

void EnemyPool::AddToPool(IEnemy* item) {
    if (!item)
        return;
    pool.push_back(item);
    if (SceneNode* node = item->transform()) {
        node->SetParent(parent_, true);
        // Where it stood, its body falls and sinks into the ground, posed by the engine.
        if (AnimatorParams* animator = node->Get<AnimatorParams>())
            animator->Play("Die");
    }
    auto it = std::find(objectsInField_.begin(), objectsInField_.end(), item);
    if (it != objectsInField_.end())
        objectsInField_.erase(it);
}

void EnemyPool::ResetPool() {
    // AddToPool erases its item from this same list, which is what brings the loop to its end.
    while (!objectsInField_.empty())
        AddToPool(objectsInField_.back());
}

}  // namespace rr
