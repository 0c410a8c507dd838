/*
 * Owns the train's objects and fixes how long each one lives. The pointers other than the nodes
 * and the first three owned objects stay null until Init has run, so nothing may use them earlier.
 * Members are destroyed in reverse order of declaration, and each is declared after the ones it
 * refers to, so a user goes before what it uses. A new member belongs below everything it takes by
 * reference.
 */
#pragma once

#include <memory>

#include "app/CameraController.h"
#include "app/FieldContainer.h"
#include "app/PlatformServices.h"
#include "app/SavesContainer.h"
#include "app/SceneSettings.h"
#include "balance/BalanceData.h"
#include "combat/IProjectilePoolManager.h"
#include "combat/TargetScan.h"
#include "combat/TrainFireManager.h"
#include "currency/ICurrencyManager.h"
#include "economy/CarriageLevelManager.h"
#include "economy/DamageUpgradeController.h"
#include "economy/MergeUpgradeController.h"
#include "economy/SpeedUpgradeManager.h"
#include "economy/TrainCarriageUpgradeManager.h"
#include "enemies/IEnemyController.h"
#include "frame/GameFocusController.h"
#include "persistence/TrainDataController.h"
#include "persistence/TrainDataManager.h"
#include "platform/IFollowCamera.h"
#include "train/CarriageFabric.h"
#include "train/CarriageTemplate.h"
#include "train/FireController.h"
#include "train/LastCarriagePositionObserver.h"
#include "train/MonoCarriagePool.h"
#include "train/TrainCarriageController.h"
#include "train/TrainHeadMover.h"
#include "train/TrainMovementController.h"

namespace rr {

class GamePlayContainer;

// The train: its carriages and cannons, its movement, its saved data and the
// four upgrades gold buys.
class TrainContainer {
  public:
    TrainContainer(const SceneSettings& settings, const PlatformServices& platform,
                   IFollowCamera& followCamera);
    // With copying deleted there is no implicit move either, so the address of targetScan handed
    // out in Init stays valid for this object's whole life.
    TrainContainer(const TrainContainer&) = delete;
    TrainContainer& operator=(const TrainContainer&) = delete;

    void Init(ICurrencyManager& currencyManager, GamePlayContainer& gamePlayContainer,
              SavesContainer& savesContainer, FieldContainer& fieldContainer,
              GameFocusController& gameFocusController, IEnemyController& enemyController,
              IProjectilePoolManager& projectilePoolManager, const BalanceData& balanceData);

    // The nodes come from the scene's CreateNode and are held as plain pointers, so this class
    // does not delete them.
    SceneNode* trainHeadNode = nullptr;
    SceneNode* camTransform = nullptr;
    SceneNode* carriagePoolNode = nullptr;
    // Declared before carriagePool because the pool's maker calls into the template through a raw
    // pointer.
    std::unique_ptr<CarriageTemplate> carriageTemplate;
    std::unique_ptr<MonoCarriagePool> carriagePool;
    std::unique_ptr<rr::CameraController> cameraController;

    std::unique_ptr<TrainFireManager> fireManager;
    // The zombies the cannons choose from, gathered once a frame for all of them.
    TargetScan targetScan;
    std::unique_ptr<CarriageFabric> carriageFabric;
    std::unique_ptr<rr::TrainHeadMover> trainHeadMover;
    std::unique_ptr<TrainCarriageController> carriageController;
    std::unique_ptr<rr::FireController> fireController;
    // Refers to both trainHeadMover and carriageController, so it must stay below them.
    std::unique_ptr<TrainMovementController> movementController;
    std::unique_ptr<TrainDataController> trainDataController;
    std::unique_ptr<CarriageLevelManager> carriageLevelManager;
    std::unique_ptr<TrainDataManager> trainDataManager;
    std::unique_ptr<TrainCarriageUpgradeManager> addUpgradeManager;
    std::unique_ptr<MergeUpgradeController> mergeUpgradeManager;
    std::unique_ptr<SpeedUpgradeManager> speedUpgradeController;
    std::unique_ptr<rr::DamageUpgradeController> damageUpgradeController;
    // Holds on to the movement controller, so it is declared last and destroyed first.
    std::unique_ptr<LastCarriagePositionObserver> lastCarriagePositionObserver;

  private:
    const PlatformServices& platform_;
};

}  // namespace rr
