#pragma once

#include <utility>
#include <vector>

#include "currency/ICurrencyManager.h"
#include "economy/ICarriageUpgradeManager.h"
#include "enemies/IEnemyController.h"
#include "enemies/IWaveController.h"
#include "field/IPlayerCellsStorage.h"
#include "level/ILevelManager.h"
#include "persistence/GameSettings.h"
#include "platform/Event.h"
#include "platform/IAudioDevice.h"
#include "platform/IUiButton.h"
#include "platform/Subscription.h"

namespace rr {

// The game events that make a sound.
struct SoundSources {
    ILevelManager& levelManager;
    IWaveController& waveController;
    IEnemyController& enemyController;
    ICurrencyManager& currencyManager;
    IPlayerCellsStorage& playerCells;
    // Raised for every shot fired.
    Event<>& projectileFired;
    // Each upgrade button with the upgrade it buys: a press that buys rings, one that cannot
    // buy buzzes.
    std::vector<std::pair<IUiButton*, ICarriageUpgradeManager*>> upgradeButtons;
    // Buttons that only click.
    std::vector<IUiButton*> buttons;
    // The upgrade among them that merges carriages: its purchase is heard as the merge.
    const ICarriageUpgradeManager* mergeUpgrade = nullptr;
};

// Plays a sound on the audio device for each event of play that the player should hear, and
// mutes the device while the sound switch is off. Sounds of play are heard only while a level
// is played, not while one is built, which also counts its cells and gold.
class SoundController {
  public:
    // Subscribe after the upgrade buttons' own logic, so a press has bought or not when it is
    // heard here.
    SoundController(IAudioDevice& audio, GameSettings& settings, const SoundSources& sources);
    SoundController(const SoundController&) = delete;
    SoundController& operator=(const SoundController&) = delete;

  private:
    void Play(SoundKind kind);
    void PlayInPlay(SoundKind kind);
    void OnGold(CurrencyType type, std::int32_t amount);

    IAudioDevice& audio_;
    bool playing_ = false;
    // Whether an upgrade was bought since the last press was heard.
    bool bought_ = false;
    std::int32_t gold_ = 0;
    SubscriptionBag subscriptions_;
};

}  // namespace rr
