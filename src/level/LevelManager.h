#pragma once

#include <cstdint>
#include <vector>

#include "field/IFieldLoader.h"
#include "frame/GameFocusController.h"
#include "level/ILevelDataSerializer.h"
#include "level/ILevelManager.h"
#include "level/ILevelVisualController.h"
#include "saveslots/IGameDataSaveManager.h"
#include "saveslots/ISaveLoadController.h"
#include "scenery/IPropsManager.h"

namespace rr {

// Owns the list of level assets and the running level number, starts levels
// fresh or resumed, and announces the stages of every start.
class LevelManager final : public ILevelManager {
  public:
    // levels must hold at least one asset (the loader refuses an empty list).
    explicit LevelManager(std::vector<LevelData> levels);

    void Init(ILevelVisualController& levelVisualController,
              ILevelDataSerializer& levelDataSerializer, IGameDataSaveManager& gameDataSaveManager,
              IFieldLoader& fieldLoader, IPropsManager& propsManager,
              GameFocusController& gameFocusController,
              ISaveLoadController* saveLoadController = nullptr);

    void StartLevel(bool newLevel) override;
    void CompleteLevel() override { onLevelComplete_.Raise(); }
    void NextLevel() override;
    std::int32_t currentLevel() const override { return currentLevel_; }
    std::int32_t zoneLevelCount() const override { return zoneLevelCount_; }
    std::int32_t levelCount() const override { return static_cast<std::int32_t>(levels_.size()); }
    std::int32_t currentRound() const override { return round_; }

    Event<bool>& OnLevelStartLoad() override { return onLevelStartLoad_; }
    Event<const LevelData&, bool>& OnFieldLoaded() override { return onFieldLoaded_; }
    Event<>& OnLevelLoaded() override { return onLevelLoaded_; }
    Event<>& OnLevelComplete() override { return onLevelComplete_; }

    const std::vector<LevelData>& levels() const { return levels_; }

  private:
    void SetCurrentLevel(std::int32_t level);

    std::vector<LevelData> levels_;
    std::int32_t currentLevel_ = 0;
    std::int32_t zoneLevelCount_ = 0;
    std::int32_t round_ = 0;
    ILevelVisualController* levelVisualController_ = nullptr;
    ILevelDataSerializer* levelDataSerializer_ = nullptr;
    IGameDataSaveManager* gameDataSaveManager_ = nullptr;
    IFieldLoader* fieldLoader_ = nullptr;
    IPropsManager* propsManager_ = nullptr;
    // Writes a new level's whole start state at once; without it nothing is saved here.
    ISaveLoadController* saveLoadController_ = nullptr;
    Event<bool> onLevelStartLoad_;
    Event<const LevelData&, bool> onFieldLoaded_;
    Event<> onLevelLoaded_;
    Event<> onLevelComplete_;
};

}  // namespace rr
