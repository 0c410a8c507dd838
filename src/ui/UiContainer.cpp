/*
 * Start-up wiring for the head-up display: for each placed element that is present, Init either
 * hands the services to the element itself or builds a logic object around it and keeps that
 * object. Null elements and null optional services are skipped, so a partial display still starts.
 * The tutorial has to come after Init, because the pointers it sees the buttons through are filled
 * in here.
 */
#include "ui/UiContainer.h"

#include "economy/UpgradeGains.h"

namespace rr {

void UiContainer::Init(const UiServices& services) {
    // All three are needed together: with one missing, neither damage nor gold texts are bound.
    // The pools are initialised before the panel receives them.
    if (damageWorldPool && goldWorldPool && services.enemyController) {
        damageWorldPool->Init();
        goldWorldPool->Init();
        hitIndicatorPanel_ = std::make_unique<UiWorldHitIndicatorPanel>(
            *services.enemyController, *damageWorldPool, *goldWorldPool);
    }
    if (trainControlPanel)
        trainControlPanel->Init(services.inputController, &services.levelManager);
    if (finishLevelPanel)
        finishLevelPanel->Init(services.levelManager);
    if (finishLevelPanel && services.records)
        finishLevelPanel->BindRecords(*services.records);
    if (loadingScreen)
        loadingScreen->Init(services.levelManager);
    // The counter is built first because the panel takes it by reference; resultCounter_ then
    // keeps it alive as long as the container.
    if (finishLevelPanel && services.enemyController && services.cellCleared) {
        resultCounter_ = std::make_unique<LevelResultCounter>(
            services.levelManager, *services.enemyController, *services.cellCleared);
        finishLevelPanel->BindResults(*resultCounter_, services.levelManager, numberFormatter_);
    }
    if (goldText)
        goldPanel_ = std::make_unique<GoldCurrencyPanel>(services.currencyManager, *goldText,
                                                         numberFormatter_, goldPulse);
    if (waveCountText && enemyLeftText)
        wavePanel_ = std::make_unique<UiWaveProgressionPanel>(
            services.waveController, *waveCountText, *enemyLeftText, nextWave);
    if (levelText)
        levelPanel_ = std::make_unique<UiLevelPanel>(services.levelManager, *levelText, levelTexts);
    if (waveBanner)
        waveBanner->Init(services.levelManager, services.waveController);
    // Without a balance both stay empty, which is not the same as a gain of zero; the buttons are
    // built either way.
    std::optional<float> speedGain;
    std::optional<float> damageGain;
    if (services.balance) {
        speedGain = UpgradeGains::SpeedPercentPerLevel(*services.balance);
        damageGain = UpgradeGains::DamagePercentPerLevel(*services.balance);
    }
    if (speedButton) {
        speedButton_ = std::make_unique<UiUpgradeLevelButton>(
            StatType::Speed, services.currencyManager, services.speedUpgrade, *speedButton,
            numberFormatter_, speedGain);
        // Borrowed from the unique_ptr, so it is valid only while the container lives, and it
        // stays null when no speed button is placed. The same goes for the other three buttons.
        upgradeSpeedButtonTutor = speedButton_.get();
    }
    if (damageButton) {
        damageButton_ = std::make_unique<UiUpgradeLevelButton>(
            StatType::Damage, services.currencyManager, services.damageUpgrade, *damageButton,
            numberFormatter_, damageGain);
        upgradeDamageButtonTutor = damageButton_.get();
    }
    if (addButton) {
        addButton_ = std::make_unique<UiUpgradeAddTrainButton>(
            services.currencyManager, services.addUpgrade, *addButton, numberFormatter_);
        upgradeAddButtonTutor = addButton_.get();
    }
    if (mergeButton) {
        mergeButton_ = std::make_unique<UiBaseUpgradeButton>(
            services.currencyManager, services.mergeUpgrade, *mergeButton, numberFormatter_);
        mergeButtonTutor = mergeButton_.get();
    }
    if (saveNotice && services.saving)
        saveNotice->Init(*services.saving);
}

}  // namespace rr
