/*
 * Turns level completion and boss kills into vibrations of different lengths. The level events
 * keep playing_, which both handlers test, and Vibrate then checks the player's setting.
 */
#include "feedback/VibrationController.h"

#include "enemies/IEnemy.h"

namespace rr {

VibrationController::VibrationController(IVibration& vibration, GameSettings& settings,
                                         ILevelManager& levelManager,
                                         IEnemyController& enemyController)
    : vibration_(vibration), settings_(settings) {
    subscriptions_.Add(
        levelManager.OnLevelStartLoad().Subscribe([this](bool) { playing_ = false; }));
    subscriptions_.Add(levelManager.OnLevelLoaded().Subscribe([this] { playing_ = true; }));
    subscriptions_.Add(levelManager.OnLevelComplete().Subscribe([this] {
        if (playing_)
            Vibrate(kLevelCompleteMilliseconds);
        // Cleared after the test above, so a repeated completion does not shake again.
        playing_ = false;
    }));
    subscriptions_.Add(enemyController.OnEnemyKill().Subscribe([this](IEnemy* enemy) {
        if (playing_ && enemy && enemy->GetEnemyInfo().isBoss)
            Vibrate(kBossKillMilliseconds);
    }));
}

void VibrationController::Vibrate(int milliseconds) {
    // Read at each request, so a changed switch counts from the next event without a subscription.
    if (settings_.VibrationOn().Value())
        vibration_.Vibrate(milliseconds);
}

}  // namespace rr
