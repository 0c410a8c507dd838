#pragma once

#include "enemies/IEnemyFabric.h"

namespace rr {

class Random;
class ZombieTemplate;

// Makes zombies from the zombie template.
class EnemyFabric final : public IEnemyFabric {
  public:
    EnemyFabric(ZombieTemplate& zombieTemplate, Random& random);

    std::unique_ptr<IEnemy> CreateEnemy(IEnemyController& enemyController) override;

  private:
    ZombieTemplate& zombieTemplate_;
    Random& random_;
};

}  // namespace rr
