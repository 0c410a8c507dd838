#pragma once

#include <vector>

#include "field/LevelStartData.h"

namespace rr {

// Holds the start data of the level being played; it is never stored.
class ISaveStartLevelDataController {
  public:
    virtual ~ISaveStartLevelDataController() = default;
    // Used by the level authoring tools to fill the current start data.
    virtual void SaveStartWavePoses(const std::vector<Int2>& startWave,
                                    const std::vector<Int2>& startIgnoreCells, Int2 startCel) = 0;
    virtual const LevelStartDataPtr& GetLevelStartData() const = 0;
    virtual void SetLevelStartData(LevelStartDataPtr data) = 0;
};

}  // namespace rr
