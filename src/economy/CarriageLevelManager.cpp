/*
 * Derives the level of newly spawned carriages and the carriage limit from the highest level
 * created so far. Added carriages can only raise that level, and a new level of the game resets it
 * to 0.
 */
#include "economy/CarriageLevelManager.h"

#include <algorithm>

namespace rr {

CarriageLevelManager::CarriageLevelManager(ITrainCarriageController& carriageController,
                                           ILevelManager& levelManager) {
    levelManager.OnLevelStartLoad().Subscribe([this](bool newLevel) {
        if (newLevel)
            SetMaxCreatedLevel(0);
    });
    carriageController.onCarriageAdded().Subscribe([this](const TrainCarriagePtr& carriage) {
        if (carriage)
            CheckMaxLevel(*carriage);
    });
}

void CarriageLevelManager::SetSpawnCarriageLevel(std::int32_t value) {
    spawnCarriageLevel_ = value;
    onChangeSpawnCarriageLevel_.Raise(value);
}

void CarriageLevelManager::CheckMaxLevel(const ITrainCarriage& carriage) {
    if (carriage.Level() > maxCreatedLevel_)
        SetMaxCreatedLevel(carriage.Level());
}

void CarriageLevelManager::SetMaxCreatedLevel(std::int32_t value) {
    maxCreatedLevel_ = value;
    // With 6 as the highest level, carriages spawn at 2 and the limit is 6 + 3 = 9; from level 9
    // on the limit stays at 12.
    spawnCarriageLevel_ = std::max(value - 4, 0);
    onChangeSpawnCarriageLevel_.Raise(spawnCarriageLevel_);
    maxSpawnCreateCount_ =
        std::min(startCount_ + std::max(maxCreatedLevel_ - 3, 0), kMaxCarriageCount);
    onMaxSpawnCountChange_.Raise(maxSpawnCreateCount_);
}

}  // namespace rr
