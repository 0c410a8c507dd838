#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "level/LevelZoneType.h"
#include "level/WaveData.h"

namespace rr {

// One designer-authored level: its starting field and start data as JSON texts,
// its zone look and its waves.
class LevelData {
  public:
    std::string levelId;
    std::string saveFieldData;
    std::string startBorderData;
    rr::LevelZoneType levelZoneType = rr::LevelZoneType::Grass;
    std::vector<WaveData> waves;
    std::vector<std::int32_t> enemiesPerWave;
    // The par times in seconds of game time, [three stars, two stars], as the level tool
    // measured them; empty when the asset has none and ParTimes derives them from the waves.
    std::vector<float> par;

    // Authoring hooks; the game itself does nothing with them.
    void SetLevelData(const std::string& /*serializedData*/) {}
    void SetStartLevelData(const std::string& /*startBorderData*/) {}
};

using LevelDataPtr = std::shared_ptr<const LevelData>;

}  // namespace rr
