#pragma once

#include <cstdint>
#include <optional>

#include "app/SceneSettings.h"
#include "designer/DesignerData.h"

namespace rr {

// Measures how long the full autoplayer takes to finish a level of the list, in seconds of
// game time, by playing the whole game headless on a store of its own from that level's start.
// A level past the first starts as the game starts it after the tutorial is done.
class ParMeasurer {
  public:
    // Nothing when the level is not finished within the game's level wait.
    static std::optional<double> Measure(const DesignerData& data, const SceneSettings& scene,
                                         std::int32_t level, std::uint32_t seed);
};

}  // namespace rr
