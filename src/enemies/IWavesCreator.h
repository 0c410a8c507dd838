#pragma once

#include "level/LevelData.h"

namespace rr {

// Divides a loaded level's enemy cells into waves.
class IWavesCreator {
  public:
    virtual ~IWavesCreator() = default;
    virtual void CreateWaves(const LevelData& levelData, bool newLevel) = 0;
};

}  // namespace rr
