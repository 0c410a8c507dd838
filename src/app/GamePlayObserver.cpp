/*
 * Turns level events and the two update streams into calls on the play. Work passes only when
 * isObserve is true and isPaused is false; the level events move the first flag, and the second is
 * left to outside code.
 */
#include "app/GamePlayObserver.h"

namespace rr {

GamePlayObserver::GamePlayObserver(ILevelManager& levelManager, IWaveController& waveController,
                                   IEnemyController& enemyController,
                                   std::vector<IObserver*> observers, IUpdateStreams& updateStreams)
    : waveController_(waveController),
      enemyController_(enemyController),
      observers_(std::move(observers)) {
    levelManager.OnLevelStartLoad().Subscribe([this](bool) { isObserve = false; });
    levelManager.OnLevelLoaded().Subscribe([this] { OnLevelLoaded(); });
    levelManager.OnLevelComplete().Subscribe([this] { isObserve = false; });
    // The bag holds both stream subscriptions for as long as the observer lives.
    disposable_.Add(updateStreams.Subscribe(UpdateStream::Frame, [this] { ObserveUpdate(); }));
    disposable_.Add(updateStreams.Subscribe(UpdateStream::Late, [this] { ObserveLateUpdate(); }));
}

void GamePlayObserver::ObserveUpdate() {
    if (!isObserve || isPaused)
        return;
    for (IObserver* observer : observers_)
        observer->Update();
}

void GamePlayObserver::ObserveLateUpdate() {
    if (isObserve && !isPaused)
        enemyController_.Update();
}

void GamePlayObserver::OnLevelLoaded() {
    // The gate opens only after StartWave returns, so no update reaches the observers before the
    // wave has been started.
    waveController_.StartWave();
    isObserve = true;
}

}  // namespace rr
