#include "app/GamePlayObserver.h"

namespace rr {

GamePlayObserver::GamePlayObserver(ILevelManager& levelManager, IWaveController& waveController,
                                   IEnemyController& enemyController_,
                                   std::vector<IObserver*> observers_,
                                   IUpdateStreams& updateStreams)
    : waveController_(waveController),
      enemyController(enemyController_),
      observers(std::move(observers_)) {
    levelManager.OnLevelStartLoad().Subscribe([this](bool) { isObserve = false; });
    levelManager.OnLevelLoaded().Subscribe([this] { OnLevelLoaded(); });
    levelManager.OnLevelComplete().Subscribe([this] { isObserve = false; });
    disposable_.Add(updateStreams.Subscribe(UpdateStream::Frame, [this] { ObserveUpdate(); }));
    disposable_.Add(updateStreams.Subscribe(UpdateStream::Late, [this] { ObserveLateUpdate(); }));
}

void GamePlayObserver::ObserveUpdate() {
    if (!isObserve || isPaused)
        return;
    for (IObserver* observer : observers)
        observer->Update();
}

void GamePlayObserver::ObserveLateUpdate() {
    if (isObserve && !isPaused)
        enemyController.Update();
}

void GamePlayObserver::OnLevelLoaded() {
    waveController_.StartWave();
    isObserve = true;
}

}  // namespace rr
