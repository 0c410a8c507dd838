#pragma once

#include <memory>

namespace rr {

class IEnemy;
class IEnemyController;

// Makes new zombies, each with its own scene object.
class IEnemyFabric {
  public:
    virtual ~IEnemyFabric() = default;
    virtual std::unique_ptr<IEnemy> CreateEnemy(IEnemyController& enemyController) = 0;
};

}  // namespace rr
