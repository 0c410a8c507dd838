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
    pauseGate_ = pauseController->IsPaused().Subscribe([observer](bool paused) {
        if (observer)
            observer->IsPaused = paused;
    });
    if (ui.PausePanel)
        ui.PausePanel->Init(*pauseController, *settings);
    if (ui.CreditsPanel)
        ui.CreditsPanel->Init(*pauseController);
    if (ui.trainControlPanel)
        ui.trainControlPanel->BindTapToDrive(settings->TapToDrive());

    TrainContainer& train = *play.TrainContainer;
    if (ui.HowToPlayPanel) {
        const BalanceData& balance = play.balanceData;
        const TrainCarriageUpgradeManager* add = train.AddUpgradeManager.get();
        GameSettings* stored = settings.get();
        ui.HowToPlayPanel->Init(
            *pauseController,
            [&balance, add, stored] {
                HowToPlayPanel::Facts facts;
                facts.tapToDrive = stored->TapToDrive().Value();
                facts.carriageLimit = add ? add->MaxCarriageCount() : 0;
                facts.carriageCap = CarriageLevelManager::MAX_CarriageCount;
                facts.speedPercent = UpgradeGains::SpeedPercentPerLevel(balance);
                facts.damagePercent = UpgradeGains::DamagePercentPerLevel(balance);
                return facts;
            },
            ui.Formatter());
    }
    SoundSources sources{*play.levelManager,
                         *play.WaveController,
                         *play.EnemyContainer->EnemyController,
                         *play.currencyManager,
                         *field.playerCellsStorage,
                         play.PoolContainer->ProjectilePoolManager->OnProjectileFired(),
                         {},
                         {}};
    auto upgrade = [&sources](UiMonoUpgradeButton* button, ICarriageUpgradeManager* manager) {
        if (button && button->Button && manager)
            sources.upgradeButtons.emplace_back(button->Button, manager);
    };
    upgrade(ui.AddButton, train.AddUpgradeManager.get());
    upgrade(ui.MergeButton, train.MergeUpgradeManager.get());
    upgrade(ui.speedButton, train.SpeedUpgradeController.get());
    upgrade(ui.DamageButton, train.DamageUpgradeController.get());
    sources.mergeUpgrade = train.MergeUpgradeManager.get();
    if (ui.FinishLevelPanel)
        sources.buttons.push_back(ui.FinishLevelPanel->NextButton);
    if (ui.PausePanel) {
        sources.buttons.push_back(ui.PausePanel->PauseButton);
        sources.buttons.push_back(ui.PausePanel->ResumeButton);
        sources.buttons.push_back(ui.PausePanel->SoundButton);
        sources.buttons.push_back(ui.PausePanel->VibrationButton);
        sources.buttons.push_back(ui.PausePanel->MotionButton);
        sources.buttons.push_back(ui.PausePanel->ExportButton);
        sources.buttons.push_back(ui.PausePanel->ImportButton);
        sources.buttons.push_back(ui.PausePanel->DriveButton);
    }
    if (ui.HowToPlayPanel) {
        sources.buttons.push_back(ui.HowToPlayPanel->HowToPlayButton);
        sources.buttons.push_back(ui.HowToPlayPanel->BackButton);
    }
    if (ui.CreditsPanel) {
        sources.buttons.push_back(ui.CreditsPanel->CreditsButton);
        sources.buttons.push_back(ui.CreditsPanel->BackButton);
    }
    if (const LevelListPanel* levels = ui.LevelListPanel) {
        for (IUiButton* button : {levels->LevelsButton, levels->FinishLevelsButton,
                                  levels->BackButton, levels->CloseButton})
            sources.buttons.push_back(button);
        for (const LevelListPanel::Entry& entry : levels->entries)
            sources.buttons.push_back(entry.button);
    }
    soundController = std::make_unique<SoundController>(audio_, *settings, sources);
    vibrationController = std::make_unique<VibrationController>(
        vibration_, *settings, *play.levelManager, *play.EnemyContainer->EnemyController);
}

}  // namespace rr
