#pragma once

#include <cstdint>

#include "platform/Event.h"

namespace rr {

class ITrainCarriage;

// Follows the highest carriage level reached in the current level of the game and
// derives the spawn level and the carriage limit from it.
class ICarriageLevelManager {
  public:
    virtual ~ICarriageLevelManager() = default;
    // The level new carriages start at.
    virtual std::int32_t SpawnCarriageLevel() const = 0;
    // Raises the highest level when the carriage is above it.
    virtual void CheckMaxLevel(const ITrainCarriage& carriage) = 0;
    // Carries the new carriage limit.
    virtual Event<std::int32_t>& onMaxSpawnCountChange() = 0;
    // Carries the new spawn level.
    virtual Event<std::int32_t>& onChangeSpawnCarriageLevel() = 0;
};

}  // namespace rr
