/*
 * Builds the train in two stages. The constructor makes what needs only the scene, the settings
 * and the camera: three nodes, the carriage template, its pool and the camera controller. Init
 * then adds the rest from the bottom up, each object taking references to ones built before it, so
 * its statements cannot be freely reordered. The pool feeds the carriage fabric, the fabric feeds
 * the carriage controller, and movement, firing, saving and upgrades all work on that one
 * controller.
 */
#include "app/TrainContainer.h"

#include <algorithm>
#include <cstddef>

#include "app/GamePlayContainer.h"
#include "economy/CarriageLevelManager.h"
#include "platform/MeshLook.h"

namespace rr {

// The platform is kept by reference for Init to use later, so it must outlive this object.
TrainContainer::TrainContainer(const SceneSettings& settings, const PlatformServices& platform,
                               IFollowCamera& followCamera)
    : platform_(platform) {
    trainHeadNode = platform.scene.CreateNode("TrainHead");
    trainHeadNode->Add<MeshLook>("train_head", 2);
    camTransform = platform.scene.CreateNode("CameraAnchor");
    carriagePoolNode = platform.scene.CreateNode("CarriagePool");
    // Idle carriages wait at the pool's origin, out of sight below the ground.
    carriagePoolNode->SetWorldPosition(Vec3(0.0f, -100.0f, 0.0f));
    carriageTemplate =
        std::make_unique<CarriageTemplate>(platform.scene, platform.tweens, settings.carriage);
    // The pool's maker captures the bare template pointer, which stays valid because the template
    // is a member that lives longer than the pool. Replacing carriageTemplate later would leave
    // the maker dangling.
    CarriageTemplate* templ = carriageTemplate.get();
    carriagePool = std::make_unique<MonoCarriagePool>(
        [templ](SceneNode* parent) { return templ->Make(parent); }, carriagePoolNode);
    cameraController = std::make_unique<rr::CameraController>(followCamera);
}

// The other containers must already hold their input controller, rail manager, level manager, save
// controllers and pending cell manager, since these are dereferenced here without a test.
void TrainContainer::Init(ICurrencyManager& currencyManager, GamePlayContainer& gamePlayContainer,
                          SavesContainer& savesContainer, FieldContainer& fieldContainer,
                          GameFocusController& gameFocusController,
                          IEnemyController& enemyController,
                          IProjectilePoolManager& projectilePoolManager,
                          const BalanceData& balanceData) {
    // In the count below, a negative generateCount is raised to 0 first: cast to size_t, -1 would
    // wrap and make the sum one short. With a maximum of 12, a generateCount of 5 asks for 17
    // spares and -1 for 12.
    carriagePool->Init();
    // Objects for the longest train and one refill more, so that buying a carriage in play
    // never makes one.
    carriagePool->MakeSpares(static_cast<std::size_t>(CarriageLevelManager::kMaxCarriageCount) +
                             static_cast<std::size_t>(std::max(carriagePool->generateCount, 0)));
    // The carriage fabric and the damage upgrade share this one object, so an upgrade acts on the
    // same manager the carriages were made with.
    fireManager = std::make_unique<TrainFireManager>(balanceData);
    carriageFabric =
        std::make_unique<CarriageFabric>(*carriagePool, *fireManager, projectilePoolManager,
                                         enemyController, platform_.time, &targetScan);
    trainHeadMover = std::make_unique<rr::TrainHeadMover>(trainHeadNode, platform_.time);
    carriageController = std::make_unique<TrainCarriageController>(*carriageFabric);
    carriageController->Reserve(static_cast<std::size_t>(CarriageLevelManager::kMaxCarriageCount));
    fireController =
        std::make_unique<rr::FireController>(*carriageController, &targetScan, &enemyController);
    // The scan gathers from the controller's list, which has room for every zombie in play.
    targetScan.Reserve(enemyController.enemies().capacity());
    movementController = std::make_unique<TrainMovementController>(
        *carriageController, *trainHeadMover, *gamePlayContainer.inputController,
        *fieldContainer.railManager, camTransform, *savesContainer.saveStartLevelDataController,
        platform_.log);
    trainDataController = std::make_unique<TrainDataController>(
        *gamePlayContainer.levelManager, *savesContainer.saveStartLevelDataController,
        *savesContainer.trainSaveDataController, *savesContainer.upgradeSaveTrainController,
        gameFocusController, platform_.store, platform_.log);
    trainDataController->ReserveCarriages(
        static_cast<std::size_t>(CarriageLevelManager::kMaxCarriageCount));
    carriageLevelManager = std::make_unique<CarriageLevelManager>(*carriageController,
                                                                  *gamePlayContainer.levelManager);
    // Made before the four upgrades, which all take it by reference.
    trainDataManager = std::make_unique<TrainDataManager>(*trainDataController, *movementController,
                                                          *carriageController);
    addUpgradeManager = std::make_unique<TrainCarriageUpgradeManager>(
        *carriageController, currencyManager, *trainDataManager, balanceData, *carriageLevelManager,
        platform_.log);
    mergeUpgradeManager = std::make_unique<MergeUpgradeController>(
        *carriageController, currencyManager, *trainDataManager, balanceData,
        *carriageLevelManager);
    speedUpgradeController = std::make_unique<SpeedUpgradeManager>(
        *movementController, currencyManager, *trainDataManager, balanceData, platform_.log);
    damageUpgradeController = std::make_unique<rr::DamageUpgradeController>(
        *fireManager, currencyManager, *trainDataManager, balanceData);
    lastCarriagePositionObserver = std::make_unique<LastCarriagePositionObserver>(
        *fieldContainer.pendingCellManager, *movementController);
    // The camera controller gets the same anchor node that the movement controller was given
    // above.
    cameraController->Init(camTransform);
}

}  // namespace rr
