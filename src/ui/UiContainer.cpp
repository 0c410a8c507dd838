#include "ui/UiContainer.h"

#include "economy/UpgradeGains.h"

namespace rr {

void UiContainer::Init(const UiServices& services) {
    if (damageWorldPool && goldWorldPool && services.enemyController) {
        damageWorldPool->Init();
        goldWorldPool->Init();
        hitIndicatorPanel_ = std::make_unique<UiWorldHitIndicatorPanel>(
            *services.enemyController, *damageWorldPool, *goldWorldPool);
    }
    if (trainControlPanel)
        trainControlPanel->Init(services.inputController, &services.levelManager);
    if (FinishLevelPanel)
        FinishLevelPanel->Init(services.levelManager);
    if (FinishLevelPanel && services.records)
        FinishLevelPanel->BindRecords(*services.records);
    if (LoadingScreen)
        LoadingScreen->Init(services.levelManager);
    if (FinishLevelPanel && services.enemyController && services.cellCleared) {
        resultCounter_ = std::make_unique<LevelResultCounter>(
            services.levelManager, *services.enemyController, *services.cellCleared);
        FinishLevelPanel->BindResults(*resultCounter_, services.levelManager, numberFormatter_);
    }
    if (goldText)
        goldPanel_ = std::make_unique<GoldCurrencyPanel>(services.currencyManager, *goldText,
                                                         numberFormatter_, goldPulse);
    if (WaveCountText && enemyLeftText)
        wavePanel_ = std::make_unique<UiWaveProgressionPanel>(
            services.waveController, *WaveCountText, *enemyLeftText, nextWave);
    if (levelText)
        levelPanel_ = std::make_unique<UiLevelPanel>(services.levelManager, *levelText, levelTexts);
    if (waveBanner)
        waveBanner->Init(services.levelManager, services.waveController);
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
        upgradeSpeedButtonTutor = speedButton_.get();
    }
    if (DamageButton) {
        damageButton_ = std::make_unique<UiUpgradeLevelButton>(
            StatType::Damage, services.currencyManager, services.damageUpgrade, *DamageButton,
            numberFormatter_, damageGain);
        upgradeDamageButtonTutor = damageButton_.get();
    }
    if (AddButton) {
        addButton_ = std::make_unique<UiUpgradeAddTrainButton>(
            services.currencyManager, services.addUpgrade, *AddButton, numberFormatter_);
        upgradeAddButtonTutor = addButton_.get();
    }
    if (MergeButton) {
        mergeButton_ = std::make_unique<UiBaseUpgradeButton>(
            services.currencyManager, services.mergeUpgrade, *MergeButton, numberFormatter_);
        mergeButtonTutor = mergeButton_.get();
    }
    if (saveNotice && services.saving)
        saveNotice->Init(*services.saving);
}

}  // namespace rr
