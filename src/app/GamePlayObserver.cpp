/*
 * Gates the per-frame work with two flags, IsObserve and IsPaused: an update runs only when the
 * first is true and the second false. The level events move only IsObserve, and the two stream
 * subscriptions call the update methods whether or not play is running, so the methods test the
 * flags themselves.
 */
#include "app/GamePlayObserver.h"

namespace rr {

GamePlayObserver::GamePlayObserver(ILevelManager& levelManager, IWaveController& waveController,
                                   IEnemyController& enemyController_,
                                   std::vector<IObserver*> observers_,
                                   IUpdateStreams& updateStreams)
    : _waveController(waveController),
      enemyController(enemyController_),
      observers(std::move(observers_)) {
    levelManager.OnLevelStartLoad().Subscribe([this](bool) { IsObserve = false; });
    levelManager.OnLevelLoaded().Subscribe([this] { OnlevelLoaded(); });
    levelManager.OnLevelComplete().Subscribe([this] { IsObserve = false; });
    _disposable.Add(updateStreams.Subscribe(UpdateStream::Frame, [this] { ObserveUpdate(); }));
    _disposable.Add(updateStreams.Subscribe(UpdateStream::Late, [this] { ObservelateUpdate(); }));
}

void GamePlayObserver::ObserveUpdate() {
    if (!IsObserve || IsPaused)
        return;
    for (IObserver* observer : observers)
        observer->Update();
}

void GamePlayObserver::ObservelateUpdate() {
    if (IsObserve && !IsPaused)
        enemyController.Update();
}

void GamePlayObserver::OnlevelLoaded() {
    // The wave is started before the gate opens, so the observers' first update already finds it
    // started.
    _waveController.StartWave();
    IsObserve = true;
}

}  // namespace rr
