/*
 * Builds each zombie around a fresh instance of the shared template and ties it to the controller
 * passed in; the caller owns the result.
 */
#include "enemies/EnemyFabric.h"

#include "enemies/ZombieEnemy.h"
#include "enemies/ZombieTemplate.h"

namespace rr {

EnemyFabric::EnemyFabric(ZombieTemplate& zombieTemplate, Random& random)
    : _zombieTemplate(zombieTemplate), _random(random) {}

std::unique_ptr<IEnemy> EnemyFabric::CreateEnemy(IEnemyController& enemyController) {
    return std::make_unique<ZombieEnemy>(_zombieTemplate.Instantiate(), enemyController, _random);
}

}  // namespace rr
