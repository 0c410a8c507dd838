#pragma once

#include "enemies/IEnemyController.h"
#include "ui/FloatingTextPool.h"
#include "ui/UiWorldHitIndicatorPanel.h"

#include <memory>

#include "balance/BalanceData.h"
#include "currency/ICurrencyManager.h"
#include "economy/ICarriageUpgradeManager.h"
#include "enemies/IWaveController.h"
#include "frame/IInputController.h"
#include "level/ILevelManager.h"
#include "persistence/LevelRecordKeeper.h"
#include "platform/IUiText.h"
#include "ui/CreditsPanel.h"
#include "ui/FinishLevelPanel.h"
#include "ui/GoldCurrencyPanel.h"
#include "ui/HowToPlayPanel.h"
#include "ui/ITutorialAffected.h"
#include "ui/LevelListPanel.h"
#include "ui/LevelResultCounter.h"
#include "ui/LoadingScreen.h"
#include "ui/NumberFormatter.h"
#include "ui/PausePanel.h"
#include "ui/UiBaseUpgradeButton.h"
#include "ui/UiLevelPanel.h"
#include "ui/UiMonoUpgradeButton.h"
#include "ui/UiSaveNotice.h"
#include "ui/UiTrainControlPanel.h"
#include "ui/UiTutorialHint.h"
#include "ui/UiUpgradeAddTrainButton.h"
#include "ui/UiUpgradeLevelButton.h"
#include "ui/UiWaveBanner.h"
#include "ui/UiWaveProgressionPanel.h"

#include <string>

namespace rr {

// The game services the head-up display is bound to.
struct UiServices {
    IInputController& inputController;
    ILevelManager& levelManager;
    ICurrencyManager& currencyManager;
    IWaveController& waveController;
    ICarriageUpgradeManager& speedUpgrade;
    ICarriageUpgradeManager& damageUpgrade;
    ICarriageUpgradeManager& addUpgrade;
    ICarriageUpgradeManager& mergeUpgrade;
    // The zombies whose damage and gold the world texts show; none leaves them out.
    IEnemyController* enemyController = nullptr;
    // Raised for every cleared cell; with the enemy controller it feeds the finish panel's
    // figures, which are left out without them.
    Event<const GridCellPtr&>* cellCleared = nullptr;
    // Whether the game's saves land; the notice that progress is not being saved follows it,
    // and is left out without it.
    Observable<bool>* saving = nullptr;
    // The balance the SPEED and DAMAGE buttons read what their next level gives from; without
    // it they leave that line empty.
    const BalanceData* balance = nullptr;
    // The level's time and records, which the finish panel shows; left out without it.
    LevelRecordKeeper* records = nullptr;
};

// Holds the designer-placed elements of the head-up display and, once at start-up, binds them
// to the game services. The upgrade buttons are built here before the tutorial, so the upgrade
// is always the first handler of a press.
class UiContainer {
  public:
    explicit UiContainer(NumberFormatter numberFormatter = NumberFormatter())
        : numberFormatter_(std::move(numberFormatter)) {}
    UiContainer(const UiContainer&) = delete;
    UiContainer& operator=(const UiContainer&) = delete;

    UiMonoUpgradeButton* addButton = nullptr;
    UiMonoUpgradeButton* mergeButton = nullptr;
    UiMonoUpgradeButton* speedButton = nullptr;
    UiMonoUpgradeButton* damageButton = nullptr;
    UiTrainControlPanel* trainControlPanel = nullptr;
    IUiText* goldText = nullptr;
    IUiText* waveCountText = nullptr;
    IUiText* enemyLeftText = nullptr;
    // The next wave's size under them; optional.
    UiWaveProgressionPanel::NextWave nextWave;
    rr::FinishLevelPanel* finishLevelPanel = nullptr;
    rr::LoadingScreen* loadingScreen = nullptr;
    // The pause button and its panel; bound by the pause's owner, not by Init.
    rr::PausePanel* pausePanel = nullptr;
    // The credits screen the pause panel opens; bound with the pause panel.
    rr::CreditsPanel* creditsPanel = nullptr;
    // The level list the pause and finish panels open; bound by the game root.
    rr::LevelListPanel* levelListPanel = nullptr;
    // The rules' screen the pause panel opens; bound with the pause panel.
    rr::HowToPlayPanel* howToPlayPanel = nullptr;
    // The floating damage and gold texts in the world.
    FloatingTextPool* damageWorldPool = nullptr;
    FloatingTextPool* goldWorldPool = nullptr;
    // The level line; optional.
    IUiText* levelText = nullptr;
    UiLevelPanel::Texts levelTexts;
    // The banner that marks the waves' ends and starts; optional.
    UiWaveBanner* waveBanner = nullptr;
    // The notice that progress is not being saved; optional.
    UiSaveNotice* saveNotice = nullptr;
    // How the gold number pulses when it changes; without tweens it does not.
    GoldPulse goldPulse;
    // What the tutorial shows: the goal line while it runs, and a hint when a blocked control
    // is pressed, naming the control to press instead; all optional.
    IUiObject* tutorialGoal = nullptr;
    UiTutorialHint* tutorialHint = nullptr;
    std::string addHintText = "Tap ADD first";
    std::string mergeHintText = "Tap MERGE first";

    // The four buttons as the tutorial sees them; set by Init.
    ITutorialAffected* upgradeSpeedButtonTutor = nullptr;
    ITutorialAffected* upgradeDamageButtonTutor = nullptr;
    ITutorialAffected* upgradeAddButtonTutor = nullptr;
    ITutorialAffected* mergeButtonTutor = nullptr;

    // Called once, after the game services are built and before the tutorial.
    void Init(const UiServices& services);

    const NumberFormatter& Formatter() const { return numberFormatter_; }
    // The gold counter, once Init has bound it; null without a gold text.
    GoldCurrencyPanel* GoldPanel() const { return goldPanel_.get(); }

  private:
    NumberFormatter numberFormatter_;
    std::unique_ptr<UiWorldHitIndicatorPanel> hitIndicatorPanel_;
    std::unique_ptr<GoldCurrencyPanel> goldPanel_;
    std::unique_ptr<UiWaveProgressionPanel> wavePanel_;
    std::unique_ptr<UiUpgradeLevelButton> speedButton_;
    std::unique_ptr<UiUpgradeLevelButton> damageButton_;
    std::unique_ptr<UiUpgradeAddTrainButton> addButton_;
    std::unique_ptr<UiBaseUpgradeButton> mergeButton_;
    std::unique_ptr<UiLevelPanel> levelPanel_;
    std::unique_ptr<LevelResultCounter> resultCounter_;
};

}  // namespace rr
