/*
 * Turns game events into sounds by subscribing to them in the constructor, after which the
 * handlers do the work. The level events switch playing_ on and off, and PlayInPlay drops a sound
 * while it is off; button sounds go straight to Play, so they are heard outside a level too. An
 * upgrade press picks its sound from bought_, which the upgrade's stat update must set before the
 * press is heard here.
 */
#include "feedback/SoundController.h"

namespace rr {

SoundController::SoundController(IAudioDevice& audio, GameSettings& settings,
                                 const SoundSources& sources)
    : audio_(audio), gold_(sources.currencyManager.GetCurrency(CurrencyType::Gold)) {
    subscriptions_.Add(settings.SoundOn().Subscribe([this](bool on) { audio_.SetMuted(!on); }));

    ILevelManager& levels = sources.levelManager;
    subscriptions_.Add(levels.OnLevelStartLoad().Subscribe([this](bool) { playing_ = false; }));
    subscriptions_.Add(levels.OnLevelLoaded().Subscribe([this] {
        playing_ = true;
        // Forgets stat updates raised while the level loaded; otherwise the first press that
        // cannot buy would sound like a purchase.
        bought_ = false;
    }));
    subscriptions_.Add(levels.OnLevelComplete().Subscribe([this] {
        if (playing_)
            Play(SoundKind::LevelComplete);
        // Cleared after the completion sound, so a second completion without a new load stays
        // silent.
        playing_ = false;
    }));
    // The first wave starts while the level loads, before playing_ is set; every later start
    // follows a completed wave.
    subscriptions_.Add(sources.waveController.OnWaveStart().Subscribe(
        [this](std::int32_t, std::int32_t) { PlayInPlay(SoundKind::WaveComplete); }));

    subscriptions_.Add(sources.projectileFired.Subscribe([this] { PlayInPlay(SoundKind::Shot); }));
    subscriptions_.Add(sources.enemyController.OnEnemyDamage().Subscribe(
        [this](IEnemy*, std::int32_t) { PlayInPlay(SoundKind::Hit); }));
    subscriptions_.Add(sources.enemyController.OnEnemyKill().Subscribe(
        [this](IEnemy*) { PlayInPlay(SoundKind::ZombieFall); }));
    subscriptions_.Add(sources.currencyManager.onCurrencyChange().Subscribe(
        [this](CurrencyType type, std::int32_t amount) { OnGold(type, amount); }));
    subscriptions_.Add(sources.playerCells.OnPlayerCellAdded().Subscribe(
        [this](Int2) { PlayInPlay(SoundKind::Capture); }));

    for (const auto& [button, upgrade] : sources.upgradeButtons) {
        if (!button || !upgrade)
            continue;
        subscriptions_.Add(
            upgrade->OnStatUpdate().Subscribe([this](StatType, std::int32_t) { bought_ = true; }));
        // Compared by address once, at subscription; the lambda keeps the result, not the sources.
        const SoundKind boughtSound =
            upgrade == sources.mergeUpgrade ? SoundKind::Merge : SoundKind::Purchase;
        subscriptions_.Add(button->OnPress().Subscribe([this, boughtSound] {
            Play(bought_ ? boughtSound : SoundKind::CannotBuy);
            // Used up by this press, so the next one needs a stat update of its own to ring.
            bought_ = false;
        }));
    }
    for (IUiButton* button : sources.buttons) {
        if (button)
            subscriptions_.Add(
                button->OnPress().Subscribe([this] { Play(SoundKind::ButtonPress); }));
    }
}

void SoundController::Play(SoundKind kind) {
    audio_.Play(kind);
}

void SoundController::PlayInPlay(SoundKind kind) {
    if (playing_)
        Play(kind);
}

void SoundController::OnGold(CurrencyType type, std::int32_t amount) {
    if (type != CurrencyType::Gold)
        return;
    // Only gold that comes in rings; spending is heard as the press that spent it.
    if (amount > gold_)
        PlayInPlay(SoundKind::Coin);
    // Kept up to date even when nothing rings. From 100, spending down to 70 is silent, and a
    // later 75 rings because it is compared with 70, not 100.
    gold_ = amount;
}

}  // namespace rr
