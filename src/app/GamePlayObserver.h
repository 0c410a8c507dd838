#pragma once

#include <vector>

#include "app/IGameObserver.h"
#include "enemies/IEnemyController.h"
#include "enemies/IWaveController.h"
#include "frame/IObserver.h"
#include "level/ILevelManager.h"
#include "platform/IUpdateStreams.h"
#include "platform/Subscription.h"

namespace rr {

// Drives the game's per-frame work while a level is being played: the input and
// the cannons every frame, the zombies after all frame updates. It starts the
// current wave when a level has loaded and stops during every level build.
class GamePlayObserver final : public IGameObserver {
  public:
    GamePlayObserver(ILevelManager& levelManager, IWaveController& waveController,
                     IEnemyController& enemyController, std::vector<IObserver*> observers,
                     IUpdateStreams& updateStreams);

    void ObserveUpdate();
    void ObserveLateUpdate();

    bool isObserve = false;
    // A second gate, the pause's: the level events leave it alone, so a level that loads or
    // completes while paused does not start the play behind the pause panel.
    bool isPaused = false;

  private:
    void OnLevelLoaded();

    SubscriptionBag disposable_;
    IWaveController& waveController_;
    IEnemyController& enemyController_;
    std::vector<IObserver*> observers_;
};

}  // namespace rr
