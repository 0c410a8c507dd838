#include "app/GameRoot.h"

namespace rr {

GameRoot::GameRoot(DesignerData designerData, SceneSettings settings, GameRootServices services)
    : designerData_(std::move(designerData)), settings_(std::move(settings)), services_(services) {
    const PlatformServices& platform = services_.platform;
    gameFocusController = std::make_unique<GameFocusController>(platform.application, platform.log);
    FieldContainer = std::make_unique<rr::FieldContainer>(settings_.field, platform);
    GamePlayContainer = std::make_unique<rr::GamePlayContainer>(
        settings_, designerData_.balance, designerData_.levels, designerData_.zones, platform,
        services_.followCamera);
    hud = std::make_unique<HudTemplate>(services_.canvas, settings_.hud,
                                        NumberFormatter(services_.separators), platform.tweens,
                                        services_.credits);
    UiContainer = &hud->Container();
    hud->BuildLevelList(static_cast<std::int32_t>(designerData_.levels.size()));
    if (services_.replay && UiContainer->FinishLevelPanel)
        UiContainer->FinishLevelPanel->nextStartsLevel = false;
    FeedbackContainer = std::make_unique<rr::FeedbackContainer>(
        platform.store, platform.log, platform.application, services_.timeScale, services_.audio,
        services_.vibration, services_.reducedMotionDefault);
}

void GameRoot::Start() {
    const PlatformServices& platform = services_.platform;
    platform.application.SetTargetFrameRate(60);
    sdkContainer = std::make_unique<SDKContainer>(services_.analyticsClient, services_.socialSdk,
                                                  platform.log);
    saveContainer_ = std::make_unique<SavesContainer>(*gameFocusController, platform);
    FieldContainer->Init(*saveContainer_);
    GamePlayContainer->Init(*FieldContainer, *saveContainer_, *gameFocusController, *sdkContainer);
    levelRecords = std::make_unique<LevelRecordKeeper>(
        *GamePlayContainer->levelManager, *saveContainer_->recordBook, platform.time,
        platform.streams, saveContainer_->saveLoadController->OnSaving(), platform.log,
        services_.replay);
    storedRecords_ = std::make_unique<StoredLevelRecords>(*saveContainer_->recordBook);
    rr::TrainContainer& train = *GamePlayContainer->TrainContainer;
    UiContainer->damageWorldPool = GamePlayContainer->damageWorldPool.get();
    UiContainer->goldWorldPool = GamePlayContainer->goldWorldPool.get();
    UiContainer->Init(UiServices{
        *GamePlayContainer->InputController, *GamePlayContainer->levelManager,
        *GamePlayContainer->currencyManager, *GamePlayContainer->WaveController,
        *train.SpeedUpgradeController, *train.DamageUpgradeController, *train.AddUpgradeManager,
        *train.MergeUpgradeManager, GamePlayContainer->EnemyContainer->EnemyController.get(),
        &GamePlayContainer->WaveController->OnCellClear(),
        &saveContainer_->saveLoadController->Saving(), &designerData_.balance, levelRecords.get()});
    // The camera frames the field in what the display leaves of the screen; both only read the
    // game, so they come after everything that plays it.
    train.CameraController->FrameField(settings_.cameraFraming, *FieldContainer->borderCellStorage,
                                       *hud, platform.streams);
    if (services_.drawn) {
        enemyGroundLook = std::make_unique<EnemyGroundLook>(platform.scene, settings_.enemyGround);
        enemyGroundLook->Init(*FieldContainer->gridCreator, *GamePlayContainer->levelManager,
                              *GamePlayContainer->levelVisualController, platform.streams);
    }
    if (IEnemyController* enemies = GamePlayContainer->EnemyContainer->EnemyController.get())
        hud->Arrows().Init(services_.canvas, *enemies, *train.CameraController, *hud,
                           platform.streams);
    if (IEnemyController* enemies = GamePlayContainer->EnemyContainer->EnemyController.get()) {
        auto press = [](UiMonoUpgradeButton* button) {
            return button ? static_cast<IUiObject*>(button->Button) : nullptr;
        };
        hud->InitRewards(UiRewardServices{
            services_.canvas,
            *train.CameraController,
            platform.streams,
            platform.time,
            *GamePlayContainer->levelManager,
            *enemies,
            *GamePlayContainer->WaveController,
            *train.carriageController,
            {{{press(UiContainer->AddButton), train.AddUpgradeManager.get()},
              {press(UiContainer->MergeButton), train.MergeUpgradeManager.get()},
              {press(UiContainer->speedButton), train.SpeedUpgradeController.get()},
              {press(UiContainer->DamageButton), train.DamageUpgradeController.get()}}},
            FeedbackContainer->settings->ReducedMotion()});
    }
    FeedbackContainer->Init(*GamePlayContainer, *FieldContainer, *UiContainer);
    if (UiContainer->LevelListPanel)
        UiContainer->LevelListPanel->Init(*FeedbackContainer->pauseController,
                                          *GamePlayContainer->levelManager, *storedRecords_,
                                          services_.replay);
    // The display draws its texts at the size the player chose, from the first frame on.
    textSize_ = FeedbackContainer->settings->LargeText().Subscribe(
        [this](bool large) { hud->SetLargeText(large); });
    tutorialContainer = std::make_unique<rr::TutorialContainer>(
        *UiContainer, *saveContainer_->gameDataSaveManager_, *GamePlayContainer->currencyManager);
    Execute();
}

void GameRoot::Execute() {
    saveContainer_->Execute();
    GamePlayContainer->Execute();
    tutorialContainer->Execute();
}

}  // namespace rr
