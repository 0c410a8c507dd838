/*
 * Assembles the play in three steps that must be called in order. The constructor makes the scene
 * nodes, pools and controllers that need only settings, level data and the platform. Init connects
 * them to the field and the saves and makes the services that depend on both, ending with the
 * observer that drives the frames. Execute then starts the level, so by that time the services
 * built in Init already exist.
 */
#include "app/GamePlayContainer.h"

#include "platform/MeshLook.h"

namespace rr {

// The balance data is kept as a reference and must outlive this container, whereas the levels and
// zones are taken by value and moved on to their managers.
GamePlayContainer::GamePlayContainer(const SceneSettings& settings, const BalanceData& balance,
                                     std::vector<LevelData> levels,
                                     std::vector<LevelZoneInfo> zones,
                                     const PlatformServices& platform, IFollowCamera& followCamera)
    : balanceData(balance), platform_(platform) {
    groundPlane = platform.scene.CreateNode("GroundPlane");
    groundPlane->Add<MeshLook>("ground", 1);
    levelManager = std::make_unique<LevelManager>(std::move(levels));
    // The territory surface's node belongs to the field; the visual controller is
    // given it when the field container is known, in Init.
    levelVisualController =
        std::make_unique<LevelVisualController>(std::move(zones), groundPlane, nullptr);
    waveController = std::make_unique<rr::WaveController>(platform.log);
    enemyContainer = std::make_unique<rr::EnemyContainer>(settings, platform);
    poolContainer = std::make_unique<rr::PoolContainer>(settings, platform);
    trainContainer = std::make_unique<rr::TrainContainer>(settings, platform, followCamera);
    // Made before the flag pool and the text pools, because it supplies the flag pool's maker and
    // fills both text pools.
    worldIndicatorTemplate = std::make_unique<WorldIndicatorTemplate>(
        platform.scene, settings.worldIndicators, platform.streams, platform.time, platform.tweens);
    SceneNode* flagNode = platform.scene.CreateNode("FlagPool");
    flagNode->SetWorldPosition(settings.worldIndicators.flagPoolPosition);
    flagPool = std::make_unique<rr::FlagPool>(worldIndicatorTemplate->FlagMaker(), flagNode);
    captureFlagVisualizer = std::make_unique<CaptureFlagVisualController>();
    damageWorldPool = std::make_unique<FloatingTextPool>(platform.scene.CreateNode("DamageTexts"));
    goldWorldPool = std::make_unique<FloatingTextPool>(platform.scene.CreateNode("GoldTexts"));
    // One template stocks both pools; the calls differ only in the colour, damage or gold.
    worldIndicatorTemplate->FillTextPool(*damageWorldPool, settings.worldIndicators.damageColor);
    worldIndicatorTemplate->FillTextPool(*goldWorldPool, settings.worldIndicators.goldColor);
}

void GamePlayContainer::Init(FieldContainer& fieldContainer, SavesContainer& savesContainer,
                             GameFocusController& gameFocusController, SDKContainer& sdkContainer) {
    // A plain pointer to an object the saves container owns, so that container must outlive this
    // one. It is set first because levelManager takes it below and Execute reads it later.
    saveLoadController = savesContainer.saveLoadController.get();
    flagPool->Init();
    // The surface replaces the null given in the constructor before the controller's own Init, and
    // that in turn comes before levelManager receives the controller.
    levelVisualController->SetSplineField(fieldContainer.zonePlaneNode);
    levelVisualController->Init();
    levelDataSerializer = std::make_unique<LevelDataSerializer>(
        *savesContainer.saveFieldController, *savesContainer.saveStartLevelDataController,
        platform_.log);
    levelManager->Init(*levelVisualController, *levelDataSerializer,
                       *savesContainer.gameDataSaveManager, *fieldContainer.fieldLoader,
                       *fieldContainer.propsManager, gameFocusController, saveLoadController);
    // Has to exist before the enemies and the train are initialised, since both take it by
    // reference.
    currencyManager =
        std::make_unique<CurrencyManager>(*savesContainer.gameDataSaveManager, *levelManager);
    enemyContainer->Init(fieldContainer, *currencyManager, *savesContainer.enemySaveController,
                         *levelManager, *levelVisualController, gameFocusController, balanceData);
    // Follows enemyContainer's Init because it dereferences enemyController, as the train and the
    // observer do further down.
    waveController->Init(*fieldContainer.gridCreator, *fieldContainer.pendingCellManager,
                         *savesContainer.gameDataSaveManager, *savesContainer.saveFieldController,
                         *fieldContainer.borderCellStorage, *enemyContainer->enemyController,
                         *levelManager, *fieldContainer.playerCellsStorage,
                         *sdkContainer.analyticManager, *saveLoadController);
    loopRoom = std::make_unique<LoopRoom>(fieldContainer, *savesContainer.saveFieldController,
                                          *waveController);
    inputController = std::make_unique<InputManager>();
    waveCreator = std::make_unique<WaveCreator>(
        *fieldContainer.gridCreator, *savesContainer.saveStartLevelDataController,
        *savesContainer.saveFieldController, *fieldContainer.positionCellHelper, *waveController,
        *levelManager, *fieldContainer.pendingCellManager, *fieldContainer.fakeCellStorage);
    captureFlagVisualizer->Init(*levelManager, *fieldContainer.pendingCellManager,
                                *fieldContainer.fakeCellStorage, *flagPool);
    poolContainer->Init(*levelManager);
    // The train receives this whole container while it is still being filled: the input, gold and
    // wave services are already set, but gamePlayObserver is still null, so the train's Init must
    // not use it.
    trainContainer->Init(*currencyManager, *this, savesContainer, fieldContainer,
                         gameFocusController, *enemyContainer->enemyController,
                         *poolContainer->projectilePoolManager, balanceData);
    // Stocking needs the train's fireManager, so it can't join the pool's own Init above. The
    // count is the maximum number of carriages, not the number the train has now.
    poolContainer->StockForTrain(*trainContainer->fireManager,
                                 CarriageLevelManager::kMaxCarriageCount);
    // Made last because it takes raw pointers to the input and fire controllers. The list order is
    // the order of each frame's updates: input first, then the cannons.
    gamePlayObserver = std::make_unique<GamePlayObserver>(
        *levelManager, *waveController, *enemyContainer->enemyController,
        std::vector<IObserver*>{inputController.get(), trainContainer->fireController.get()},
        platform_.streams);
}

// The save must be loaded before this call, because IsNewGame decides how the level starts. The
// camera's target is reset only after the level has been started.
void GamePlayContainer::Execute() {
    enemyContainer->Execute();
    levelManager->StartLevel(saveLoadController->IsNewGame());
    trainContainer->cameraController->ResetTarget();
}

}  // namespace rr
