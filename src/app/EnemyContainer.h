/*
 * Declares the owner of the zombie objects, which is filled in stages: the constructor sets the
 * scene nodes, the template and the looks, and Init creates the rest. Execute dereferences the
 * pool and the controller, so it must follow Init.
 */
#pragma once

#include <memory>

#include "app/FieldContainer.h"
#include "app/PlatformServices.h"
#include "app/SceneSettings.h"
#include "balance/BalanceData.h"
#include "currency/ICurrencyManager.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyFabric.h"
#include "enemies/EnemyPool.h"
#include "enemies/EnemyStatsController.h"
#include "enemies/EnemyVisualCollection.h"
#include "enemies/IEnemy.h"
#include "enemies/ZombieTemplate.h"
#include "frame/GameFocusController.h"
#include "level/ILevelManager.h"
#include "level/ILevelVisualController.h"
#include "persistence/EnemyDataController.h"
#include "persistence/StringSaveSlot.h"

namespace rr {

// The zombies: their looks, stats, template and pool, the enemy controller and
// the record of the zombies on the field.
class EnemyContainer {
  public:
    EnemyContainer(const SceneSettings& settings, const PlatformServices& platform);
    EnemyContainer(const EnemyContainer&) = delete;
    EnemyContainer& operator=(const EnemyContainer&) = delete;

    void Init(FieldContainer& fieldContainer, ICurrencyManager& currencyManager,
              StringSaveSlot& enemySaveController, ILevelManager& levelManager,
              ILevelVisualController& levelVisualController, GameFocusController& focusController,
              const BalanceData& balanceData);
    // Fills the zombie pool.
    void Execute();

    // Both nodes are created through the platform's scene; the container holds plain pointers and
    // does not delete them.
    SceneNode* centerPoint = nullptr;
    SceneNode* enemyPoolTransform = nullptr;
    // Declared in the order they are built. Destruction runs backwards, so the record goes before
    // the controller it refers to, and the controller before its pool.
    std::unique_ptr<ZombieTemplate> zombieTemplate;
    std::unique_ptr<EnemyVisualCollection> enemyVisualCollection;
    // Null from here down until Init has run.
    std::unique_ptr<EnemyStatsController> statsController;
    std::unique_ptr<EnemyFabric> enemyFabric;
    std::unique_ptr<EnemyPool> enemyPool;
    std::unique_ptr<rr::EnemyController> enemyController;
    std::unique_ptr<EnemyDataController> enemyDataController;

  private:
    // Init still takes the random source, the store and the log from it, so the services must
    // outlive the constructor call.
    const PlatformServices& platform_;
};

}  // namespace rr
