#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "enemies/IEnemyPool.h"
#include "platform/RingQueue.h"

namespace rr {

class IEnemyFabric;
class SceneNode;

// A queue of waiting zombies under the pool node; it grows by generateCount whenever it
// is empty, so it never runs dry.
class EnemyPool final : public IEnemyPool {
  public:
    EnemyPool(IEnemyFabric& enemyFabric, SceneNode* poolTransform);
    EnemyPool(const EnemyPool&) = delete;
    EnemyPool& operator=(const EnemyPool&) = delete;

    void CreatePool(IEnemyController& controller) override;
    // Nullptr only before CreatePool, when no zombie can be made yet.
    IEnemy* GetFromPool() override;
    void AddToPool(IEnemy* item) override;
    void ResetPool() override;

    const std::vector<IEnemy*>& ObjectsInField() const { return objectsInField_; }
    // Every zombie the pool has made, waiting or handed out.
    std::size_t OwnedCount() const { return made_.size(); }

    // A ring, so that zombies sent in and killed do not reach the heap.
    RingQueue<IEnemy*> pool;
    std::int32_t minPoolSize = 1;
    std::int32_t generateCount = 3;
    std::int32_t poolSize = 100;

  private:
    void MakeOne();

    std::vector<IEnemy*> objectsInField_;
    SceneNode* parent_;
    IEnemyController* enemyController_ = nullptr;
    IEnemyFabric& enemyFabric_;
    std::vector<std::unique_ptr<IEnemy>> made_;
};

}  // namespace rr
