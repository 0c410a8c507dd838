/*
 * Puts the whole game together and starts it. The constructor makes the containers that need only
 * designer data, settings and platform services; Start makes the rest, from the saves to the
 * tutorial, and initialises them so that each step finds what it dereferences. Data flows from the
 * saves to the field, then to the play, and from there to the display, the feedback and the
 * tutorial. Start ends by calling Execute, so everything is wired before the first level starts.
 */
#include "app/GameRoot.h"

namespace rr {

// Designer data and settings are moved into members first, and the body passes on those members,
// because gamePlayContainer keeps a reference to the balance data rather than a copy.
GameRoot::GameRoot(DesignerData designerData, SceneSettings settings, GameRootServices services)
    : designerData_(std::move(designerData)), settings_(std::move(settings)), services_(services) {
    const PlatformServices& platform = services_.platform;
    gameFocusController = std::make_unique<GameFocusController>(platform.application, platform.log);
    fieldContainer = std::make_unique<rr::FieldContainer>(settings_.field, platform);
    // Levels and zones are copied here, not moved: BuildLevelList still counts the levels below,
    // and designerData() hands out the full data later.
    gamePlayContainer = std::make_unique<rr::GamePlayContainer>(
        settings_, designerData_.balance, designerData_.levels, designerData_.zones, platform,
        services_.followCamera);
    hud = std::make_unique<HudTemplate>(services_.canvas, settings_.hud,
                                        NumberFormatter(services_.separators), platform.tweens,
                                        services_.credits);
    // Points into the display, which keeps ownership, so it is valid only while hud lives.
    uiContainer = &hud->Container();
    hud->BuildLevelList(static_cast<std::int32_t>(designerData_.levels.size()));
    // In a replay the finish panel's next button must not start a level. The panel is optional,
    // hence the null check.
    if (services_.replay && uiContainer->finishLevelPanel)
        uiContainer->finishLevelPanel->nextStartsLevel = false;
    feedbackContainer = std::make_unique<rr::FeedbackContainer>(
        platform.store, platform.log, platform.application, services_.timeScale, services_.audio,
        services_.vibration, services_.reducedMotionDefault);
}

void GameRoot::Start() {
    const PlatformServices& platform = services_.platform;
    platform.application.SetTargetFrameRate(60);
    sdkContainer = std::make_unique<SDKContainer>(services_.analyticsClient, services_.socialSdk,
                                                  platform.log);
    // Comes before the field and the play, whose Init calls dereference the save controllers it
    // holds.
    saveContainer = std::make_unique<SavesContainer>(*gameFocusController, platform);
    fieldContainer->Init(*saveContainer);
    gamePlayContainer->Init(*fieldContainer, *saveContainer, *gameFocusController, *sdkContainer);
    // Needs the level manager and the record book, and must exist before the display's Init below,
    // which is handed a pointer to it.
    levelRecords = std::make_unique<LevelRecordKeeper>(
        *gamePlayContainer->levelManager, *saveContainer->recordBook, platform.time,
        platform.streams, saveContainer->saveLoadController->OnSaving(), platform.log,
        services_.replay);
    storedRecords_ = std::make_unique<StoredLevelRecords>(*saveContainer->recordBook);
    rr::TrainContainer& train = *gamePlayContainer->trainContainer;
    // The text pools stay owned by the play; the display borrows them, and they are set before its
    // Init so that they are there when it runs.
    uiContainer->damageWorldPool = gamePlayContainer->damageWorldPool.get();
    uiContainer->goldWorldPool = gamePlayContainer->goldWorldPool.get();
    uiContainer->Init(UiServices{
        *gamePlayContainer->inputController, *gamePlayContainer->levelManager,
        *gamePlayContainer->currencyManager, *gamePlayContainer->waveController,
        *train.speedUpgradeController, *train.damageUpgradeController, *train.addUpgradeManager,
        *train.mergeUpgradeManager, gamePlayContainer->enemyContainer->enemyController.get(),
        &gamePlayContainer->waveController->OnCellClear(),
        &saveContainer->saveLoadController->Saving(), &designerData_.balance, levelRecords.get()});
    // The camera frames the field in what the display leaves of the screen; both only read the
    // game, so they come after everything that plays it.
    train.cameraController->FrameField(settings_.cameraFraming, *fieldContainer->borderCellStorage,
                                       *hud, platform.streams);
    // When nothing is drawn, enemyGroundLook stays null, so code that uses it must check first.
    if (services_.drawn) {
        enemyGroundLook = std::make_unique<EnemyGroundLook>(platform.scene, settings_.enemyGround);
        enemyGroundLook->Init(*fieldContainer->gridCreator, *gamePlayContainer->levelManager,
                              *gamePlayContainer->levelVisualController, platform.streams);
    }
    if (IEnemyController* enemies = gamePlayContainer->enemyContainer->enemyController.get())
        hud->Arrows().Init(services_.canvas, *enemies, *train.cameraController, *hud,
                           platform.streams);
    if (IEnemyController* enemies = gamePlayContainer->enemyContainer->enemyController.get()) {
        // Gives the button's UI object, or null when the display has no such button, so a missing
        // button still fills its place in the list of four below. Each button is paired with the
        // upgrade service it belongs to.
        auto press = [](UiMonoUpgradeButton* button) {
            return button ? static_cast<IUiObject*>(button->button) : nullptr;
        };
        // ReducedMotion can be read here although feedbackContainer is initialised further down,
        // because its constructor has already read the stored switches.
        hud->InitRewards(UiRewardServices{
            services_.canvas,
            *train.cameraController,
            platform.streams,
            platform.time,
            *gamePlayContainer->levelManager,
            *enemies,
            *gamePlayContainer->waveController,
            *train.carriageController,
            {{{press(uiContainer->addButton), train.addUpgradeManager.get()},
              {press(uiContainer->mergeButton), train.mergeUpgradeManager.get()},
              {press(uiContainer->speedButton), train.speedUpgradeController.get()},
              {press(uiContainer->damageButton), train.damageUpgradeController.get()}}},
            feedbackContainer->settings->ReducedMotion()});
    }
    // Runs after the play, the field and the display are initialised, since it is handed all
    // three.
    feedbackContainer->Init(*gamePlayContainer, *fieldContainer, *uiContainer);
    if (uiContainer->levelListPanel)
        uiContainer->levelListPanel->Init(*feedbackContainer->pauseController,
                                          *gamePlayContainer->levelManager, *storedRecords_,
                                          services_.replay);
    // The display draws its texts at the size the player chose, from the first frame on.
    textSize_ = feedbackContainer->settings->LargeText().Subscribe(
        [this](bool large) { hud->SetLargeText(large); });
    tutorialContainer = std::make_unique<rr::TutorialContainer>(
        *uiContainer, *saveContainer->gameDataSaveManager, *gamePlayContainer->currencyManager);
    // Stays the last step: a level started earlier would raise its events before the tutorial and
    // the feedback were in place.
    Execute();
}

// The order matters: the play asks the save controller whether this is a new game, so the saves
// run first. The tutorial runs last, once the level has been started.
void GameRoot::Execute() {
    saveContainer->Execute();
    gamePlayContainer->Execute();
    tutorialContainer->Execute();
}

}  // namespace rr
