/*
 * Derives the spawn level and the carriage limit from the highest carriage level seen. Added
 * carriages can only raise that maximum; a new level sets it back to 0.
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
    carriageController.onCarriageAdded().Subscribe([this](const TranCarriagePtr& carriage) {
        if (carriage)
            CheckMaxLevel(*carriage);
    });
}

void CarriageLevelManager::SetSpawnCarriageLevel(std::int32_t value) {
    _SpawnCarriageLevel = value;
    onChangeSpawnCarriageLevel_.Raise(value);
}

void CarriageLevelManager::CheckMaxLevel(const ITranCarriage& carriage) {
    if (carriage.Level() > maxCreatedLevel)
        SetMaxCreatedLevel(carriage.Level());
}

void CarriageLevelManager::SetMaxCreatedLevel(std::int32_t value) {
    // Stored before the events, so a handler that lifts carriages to the lower spawn level does
    // not start another update through CheckMaxLevel.
    maxCreatedLevel = value;
    // A maximum of 7 gives spawn level 3 and a limit of 6 + 4 = 10; the limit stops growing at 12.
    _SpawnCarriageLevel = std::max(value - 4, 0);
    onChangeSpawnCarriageLevel_.Raise(_SpawnCarriageLevel);
    _maxSpawnCreateCount =
        std::min(startCount + std::max(maxCreatedLevel - 3, 0), MAX_CarriageCount);
    onMaxSpawnCountChange_.Raise(_maxSpawnCreateCount);
}

}  // namespace rr
