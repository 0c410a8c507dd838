#pragma once

#include <cstdint>

#include "level/LevelData.h"
#include "platform/Event.h"

namespace rr {

// Owns the sequence of levels and announces the stages of every level start.
class ILevelManager {
  public:
    virtual ~ILevelManager() = default;
    virtual void StartLevel(bool newLevel) = 0;
    virtual void CompleteLevel() = 0;
    virtual void NextLevel() = 0;
    virtual std::int32_t currentLevel() const = 0;
    // The index into the level list of the asset the current level plays.
    virtual std::int32_t zoneLevelCount() const = 0;
    // The number of level assets; after the last one the list starts again from the first.
    virtual std::int32_t levelCount() const = 0;
    // How many times the list has started again from its first level: 0 in the first round.
    virtual std::int32_t currentRound() const = 0;

    // Raised first thing in StartLevel, with whether the level is new.
    virtual Event<bool>& OnLevelStartLoad() = 0;
    // Raised after the field has been built, with the level asset and whether it is new.
    virtual Event<const LevelData&, bool>& OnFieldLoaded() = 0;
    // Raised last thing in StartLevel.
    virtual Event<>& OnLevelLoaded() = 0;
    // Raised by CompleteLevel.
    virtual Event<>& OnLevelComplete() = 0;
};

}  // namespace rr
