/*
 * Builds the zombie side of the game in three steps. The constructor makes what needs only the
 * scene and its settings, Init wires the controllers to the field, currency and level objects, and
 * Execute fills the pool. Each step uses objects made by the one before.
 */
#include "app/EnemyContainer.h"

namespace rr {

EnemyContainer::EnemyContainer(const SceneSettings& settings, const PlatformServices& platform)
    : platform_(platform) {
    centerPoint = platform.scene.CreateNode("FieldCenter");
    enemyPoolTransform = platform.scene.CreateNode("EnemyPool");
    zombieTemplate =
        std::make_unique<ZombieTemplate>(platform.scene, settings.zombie, platform.random);
    enemyVisualCollection = std::make_unique<EnemyVisualCollection>(settings.enemyLooks);
}

void EnemyContainer::Init(FieldContainer& fieldContainer, ICurrencyManager& currencyManager,
                          StringSaveSlot& enemySaveController, ILevelManager& levelManager,
                          ILevelVisualController& levelVisualController,
                          GameFocusController& focusController, const BalanceData& balanceData) {
    enemyVisualCollection->Init(levelManager, levelVisualController);
    statsController = std::make_unique<EnemyStatsController>(balanceData);
    enemyFabric = std::make_unique<EnemyFabric>(*zombieTemplate, platform_.random);
    // The order follows the references: the fabric takes the template, the pool takes the fabric,
    // and the controller takes the pool, so each must exist before the next line dereferences it.
    enemyPool = std::make_unique<EnemyPool>(*enemyFabric, enemyPoolTransform);
    enemyController = std::make_unique<rr::EnemyController>(
        centerPoint, *fieldContainer.gridCreator, *fieldContainer.borderCellStorage,
        *statsController, *enemyPool, currencyManager, *enemyVisualCollection, balanceData,
        platform_.random);
    enemyDataController =
        std::make_unique<EnemyDataController>(*enemyController, enemySaveController, levelManager,
                                              focusController, platform_.store, platform_.log);
}

void EnemyContainer::Execute() {
    // The controller is built with the pool and the pool's zombies need the controller, so filling
    // waits until Init has made both.
    enemyPool->CreatePool(*enemyController);
}

}  // namespace rr
