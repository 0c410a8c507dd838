/*
 * Connects settings, pausing, sound and vibration to a game that is already built. The constructor
 * makes the settings and the pause controller, and Init hands them to whichever panels exist, then
 * gathers the game's events and buttons into one SoundSources for the sound controller. Init
 * dereferences the train, wave, enemy, currency and pool objects without a test, so those
 * containers must be initialised before it runs; panels and upgrade buttons may be absent.
 */
#include "app/FeedbackContainer.h"

#include "economy/CarriageLevelManager.h"
#include "economy/UpgradeGains.h"

namespace rr {

FeedbackContainer::FeedbackContainer(IKeyValueStore& store, ILog& log, IApplication& application,
                                     ITimeScale& timeScale, IAudioDevice& audio,
                                     IVibration& vibration, bool reducedMotionDefault)
    : audio_(audio), vibration_(vibration) {
    settings = std::make_unique<GameSettings>(store, log, reducedMotionDefault);
    pauseController = std::make_unique<PauseController>(application, timeScale);
}

void FeedbackContainer::Init(GamePlayContainer& play, FieldContainer& field, UiContainer& ui) {
    GamePlayObserver* observer = play.gamePlayObserver.get();
    // The callback copies the pause state into the observer through a raw pointer, so the observer
    // must stay alive as long as the subscription held in pauseGate_ can fire.
    pauseGate_ = pauseController->IsPaused().Subscribe([observer](bool paused) {
        if (observer)
            observer->isPaused = paused;
    });
    if (ui.pausePanel)
        ui.pausePanel->Init(*pauseController, *settings);
    if (ui.creditsPanel)
        ui.creditsPanel->Init(*pauseController);
    if (ui.trainControlPanel)
        ui.trainControlPanel->BindTapToDrive(settings->TapToDrive());

    TrainContainer& train = *play.trainContainer;
    if (ui.howToPlayPanel) {
        const BalanceData& balance = play.balanceData;
        const TrainCarriageUpgradeManager* add = train.addUpgradeManager.get();
        GameSettings* stored = settings.get();
        ui.howToPlayPanel->Init(
            *pauseController,
            [&balance, add, stored] {
                // Worked out at each call rather than once in Init, so a changed tap-to-drive
                // setting or carriage limit shows up. The balance data, the add manager and the
                // settings are captured by reference or pointer and must outlive the panel's use
                // of this function.
                HowToPlayPanel::Facts facts;
                facts.tapToDrive = stored->TapToDrive().Value();
                // Without an add manager the limit reads 0, while the cap stays the constant.
                facts.carriageLimit = add ? add->MaxCarriageCount() : 0;
                facts.carriageCap = CarriageLevelManager::kMaxCarriageCount;
                facts.speedPercent = UpgradeGains::SpeedPercentPerLevel(balance);
                facts.damagePercent = UpgradeGains::DamagePercentPerLevel(balance);
                return facts;
            },
            ui.Formatter());
    }
    // A local gathering place: the button lists are filled in below, and everything has to be in
    // before the sound controller is built from it.
    SoundSources sources{*play.levelManager,
                         *play.waveController,
                         *play.enemyContainer->enemyController,
                         *play.currencyManager,
                         *field.playerCellsStorage,
                         play.poolContainer->projectilePoolManager->OnProjectileFired(),
                         {},
                         {}};
    // Pairs a button with the manager behind it, and skips the pair when the widget, its inner
    // button or the manager is missing.
    auto upgrade = [&sources](UiMonoUpgradeButton* button, ICarriageUpgradeManager* manager) {
        if (button && button->button && manager)
            sources.upgradeButtons.emplace_back(button->button, manager);
    };
    upgrade(ui.addButton, train.addUpgradeManager.get());
    upgrade(ui.mergeButton, train.mergeUpgradeManager.get());
    upgrade(ui.speedButton, train.speedUpgradeController.get());
    upgrade(ui.damageButton, train.damageUpgradeController.get());
    sources.mergeUpgrade = train.mergeUpgradeManager.get();
    if (ui.finishLevelPanel)
        sources.buttons.push_back(ui.finishLevelPanel->nextButton);
    if (ui.pausePanel) {
        sources.buttons.push_back(ui.pausePanel->pauseButton);
        sources.buttons.push_back(ui.pausePanel->resumeButton);
        sources.buttons.push_back(ui.pausePanel->soundButton);
        sources.buttons.push_back(ui.pausePanel->vibrationButton);
        sources.buttons.push_back(ui.pausePanel->motionButton);
        sources.buttons.push_back(ui.pausePanel->exportButton);
        sources.buttons.push_back(ui.pausePanel->importButton);
        sources.buttons.push_back(ui.pausePanel->driveButton);
    }
    if (ui.howToPlayPanel) {
        sources.buttons.push_back(ui.howToPlayPanel->howToPlayButton);
        sources.buttons.push_back(ui.howToPlayPanel->backButton);
    }
    if (ui.creditsPanel) {
        sources.buttons.push_back(ui.creditsPanel->creditsButton);
        sources.buttons.push_back(ui.creditsPanel->backButton);
    }
    if (const LevelListPanel* levels = ui.levelListPanel) {
        for (IUiButton* button : {levels->levelsButton, levels->finishLevelsButton,
                                  levels->backButton, levels->closeButton})
            sources.buttons.push_back(button);
        // Takes the entries that exist at this moment, so the level list must have made its
        // buttons before Init runs.
        for (const LevelListPanel::Entry& entry : levels->entries)
            sources.buttons.push_back(entry.button);
    }
    // Built last, once the sources are complete. Both controllers also take the settings made in
    // the constructor.
    soundController = std::make_unique<SoundController>(audio_, *settings, sources);
    vibrationController = std::make_unique<VibrationController>(
        vibration_, *settings, *play.levelManager, *play.enemyContainer->enemyController);
}

}  // namespace rr
