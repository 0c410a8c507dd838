#pragma once

#include "enemies/IEnemyController.h"
#include "level/ILevelManager.h"
#include "persistence/GameSettings.h"
#include "platform/IVibration.h"
#include "platform/Subscription.h"

namespace rr {

// Shakes the phone at the two moments worth feeling, a boss falling and a level complete,
// while the vibration switch is on.
class VibrationController {
  public:
    static constexpr int kBossKillMilliseconds = 80;
    static constexpr int kLevelCompleteMilliseconds = 250;

    VibrationController(IVibration& vibration, GameSettings& settings, ILevelManager& levelManager,
                        IEnemyController& enemyController);
    VibrationController(const VibrationController&) = delete;
    VibrationController& operator=(const VibrationController&) = delete;

  private:
    void Vibrate(int milliseconds);

    IVibration& vibration_;
    GameSettings& settings_;
    // Zombies killed while a level is built (a resumed level's leftovers) are not felt.
    bool playing_ = false;
    SubscriptionBag subscriptions_;
};

}  // namespace rr
