#pragma once

#include "level/LevelData.h"

namespace rr {

// Turns the two JSON texts of a level asset into the field and start data.
class ILevelDataSerializer {
  public:
    virtual ~ILevelDataSerializer() = default;
    virtual void CreateBorderData(const LevelData& data) = 0;
    virtual void CreateLevelData(const LevelData& data) = 0;
};

}  // namespace rr
