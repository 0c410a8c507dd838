/*
 * Builds each zombie around a fresh instance of the template and passes ownership to the caller;
 * the zombies share one random source.
 */
#include "enemies/EnemyFabric.h"

#include "enemies/ZombieEnemy.h"
#include "enemies/ZombieTemplate.h"

namespace rr {

EnemyFabric::EnemyFabric(ZombieTemplate& zombieTemplate, Random& random)
    : zombieTemplate_(zombieTemplate), random_(random) {}

std::unique_ptr<IEnemy> EnemyFabric::CreateEnemy(IEnemyController& enemyController) {
    return std::make_unique<ZombieEnemy>(zombieTemplate_.Instantiate(), enemyController, random_);
}

}  // namespace rr
