#pragma once

#include "level/LevelZoneInfo.h"

namespace rr {

// The zone looks by zone type.
class ILevelVisualController {
  public:
    virtual ~ILevelVisualController() = default;
    // Sets the ground and territory materials of the zone and returns its look.
    virtual const LevelZoneInfo& OnLevelLoad(LevelZoneType type) = 0;
    virtual const LevelZoneInfo& GetLevelZoneInfo(LevelZoneType type) const = 0;
};

}  // namespace rr
