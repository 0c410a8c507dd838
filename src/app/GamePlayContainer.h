#pragma once

#include <memory>
#include <vector>

#include "analytics/SDKContainer.h"
#include "app/EnemyContainer.h"
#include "app/FieldContainer.h"
#include "app/GamePlayObserver.h"
#include "app/InputManager.h"
#include "app/LoopRoom.h"
#include "app/PlatformServices.h"
#include "app/PoolContainer.h"
#include "app/SavesContainer.h"
#include "app/SceneSettings.h"
#include "app/TrainContainer.h"
#include "balance/BalanceData.h"
#include "economy/CurrencyManager.h"
#include "enemies/WaveController.h"
#include "enemies/WaveCreator.h"
#include "frame/GameFocusController.h"
#include "level/LevelDataSerializer.h"
#include "level/LevelManager.h"
#include "level/LevelVisualController.h"
#include "platform/IFollowCamera.h"
#include "ui/CaptureFlagVisualController.h"
#include "ui/FlagPool.h"
#include "ui/FloatingTextPool.h"
#include "ui/WorldIndicatorTemplate.h"

namespace rr {

// The game's play: levels, gold, zombies and waves, input, pools and the train,
// built in the order that fixes who hears the level events first.
class GamePlayContainer {
  public:
    GamePlayContainer(const SceneSettings& settings, const BalanceData& balanceData,
                      std::vector<LevelData> levels, std::vector<LevelZoneInfo> zones,
                      const PlatformServices& platform, IFollowCamera& followCamera);
    GamePlayContainer(const GamePlayContainer&) = delete;
    GamePlayContainer& operator=(const GamePlayContainer&) = delete;

    void Init(FieldContainer& fieldContainer, SavesContainer& savesContainer,
              GameFocusController& gameFocusController, SDKContainer& sdkContainer);
    // Fills the zombie pool, starts the current level and points the camera at the train.
    void Execute();

    const BalanceData& balanceData;
    SceneNode* groundPlane = nullptr;
    std::unique_ptr<LevelVisualController> levelVisualController;
    std::unique_ptr<LevelManager> levelManager;
    std::unique_ptr<rr::WaveController> waveController;
    std::unique_ptr<rr::TrainContainer> trainContainer;
    std::unique_ptr<rr::EnemyContainer> enemyContainer;
    std::unique_ptr<rr::PoolContainer> poolContainer;
    // The world indicators: the flags on pending cells and planned rails, and the
    // pools of floating damage and gold texts the head-up display drives.
    std::unique_ptr<WorldIndicatorTemplate> worldIndicatorTemplate;
    std::unique_ptr<rr::FlagPool> flagPool;
    std::unique_ptr<CaptureFlagVisualController> captureFlagVisualizer;
    std::unique_ptr<FloatingTextPool> damageWorldPool;
    std::unique_ptr<FloatingTextPool> goldWorldPool;

    ISaveLoadController* saveLoadController = nullptr;
    std::unique_ptr<InputManager> inputController;
    std::unique_ptr<CurrencyManager> currencyManager;

    std::unique_ptr<LevelDataSerializer> levelDataSerializer;
    std::unique_ptr<WaveCreator> waveCreator;
    std::unique_ptr<LoopRoom> loopRoom;
    std::unique_ptr<GamePlayObserver> gamePlayObserver;

  private:
    const PlatformServices& platform_;
};

}  // namespace rr
