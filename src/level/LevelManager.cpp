#include "level/LevelManager.h"

#include <algorithm>
#include <limits>

namespace rr {

LevelManager::LevelManager(std::vector<LevelData> levels) : levels_(std::move(levels)) {}

void LevelManager::Init(ILevelVisualController& levelVisualController,
                        ILevelDataSerializer& levelDataSerializer,
                        IGameDataSaveManager& gameDataSaveManager, IFieldLoader& fieldLoader,
                        IPropsManager& propsManager, GameFocusController& gameFocusController,
                        ISaveLoadController* saveLoadController) {
    saveLoadController_ = saveLoadController;
    levelVisualController_ = &levelVisualController;
    levelDataSerializer_ = &levelDataSerializer;
    gameDataSaveManager_ = &gameDataSaveManager;
    fieldLoader_ = &fieldLoader;
    propsManager_ = &propsManager;
    gameDataSaveManager.onDataLoaded().Subscribe([this](const GamePlayLoadData& data) {
        SetCurrentLevel(data.level);
        round_ = std::max(data.round, 0);
    });
    onLevelStartLoad_.Subscribe(
        [&gameFocusController](bool) { gameFocusController.StartListening(false); });
    onLevelLoaded_.Subscribe([&gameFocusController] { gameFocusController.StartListening(true); });
}

void LevelManager::SetCurrentLevel(std::int32_t level) {
    currentLevel_ = level;
    const auto count = static_cast<std::int32_t>(levels_.size());
    if (count == 0) {
        zoneLevelCount_ = 0;
    } else if (currentLevel_ <= count - 1 && currentLevel_ >= 0) {
        zoneLevelCount_ = currentLevel_;
    } else {
        // A stored level past the list (or a damaged negative one) wraps round.
        zoneLevelCount_ = ((currentLevel_ % count) + count) % count;
    }
}

void LevelManager::StartLevel(bool newLevel) {
    onLevelStartLoad_.Raise(newLevel);
    // The list never changes after construction, so this reference survives a nested start.
    const LevelData& asset = levels_.at(static_cast<std::size_t>(zoneLevelCount_));
    if (newLevel)
        levelDataSerializer_->CreateLevelData(asset);
    levelDataSerializer_->CreateBorderData(asset);
    const LevelZoneInfo& zone = levelVisualController_->OnLevelLoad(asset.levelZoneType);
    propsManager_->SetPropTemplates(zone.fieldProps);
    fieldLoader_->LoadField();
    onFieldLoaded_.Raise(asset, newLevel);
    onLevelLoaded_.Raise();
    // Every part of a new level's start (Level, Wave 0, the field, train, upgrades,
    // zombies and gold) is in memory now and lands in one transaction: a kill at any
    // moment leaves the old level's last save or the new level's start, never a mix.
    if (newLevel && saveLoadController_ != nullptr)
        saveLoadController_->SaveGame();
}

void LevelManager::NextLevel() {
    SetCurrentLevel(currentLevel_ + 1);
    // The stored level wraps round to the first asset, so the round is counted and stored on
    // its own, before the start, whose panels show it.
    if (zoneLevelCount_ == 0 && currentLevel_ > 0 &&
        round_ < std::numeric_limits<std::int32_t>::max()) {
        ++round_;
        gameDataSaveManager_->UpdateRound(round_);
    }
    // The level number is set before the start, so the start's save holds it.
    gameDataSaveManager_->UpdateLevelData(zoneLevelCount_);
    StartLevel(true);
}

}  // namespace rr
