#pragma once

#include <cstdint>

namespace rr {

// Reports the start and the finish of a wave, each wave numbered as its own stage.
class IAnalyticManager {
  public:
    virtual ~IAnalyticManager() = default;
    virtual void LevelStartEvent(std::int32_t currentLevel) = 0;
    virtual void LevelFinishEvent(std::int32_t currentLevel) = 0;
};

}  // namespace rr
