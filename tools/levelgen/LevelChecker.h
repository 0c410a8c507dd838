#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "level/LevelData.h"
#include "platform/AssetError.h"

namespace rr {

// Checks a level asset with the game's loader rules, then builds its field and waves with
// the game's own code and checks what the waves hold: the first wave must hold zombies,
// every wave must, and the totals must equal what the rings hold.
class LevelChecker {
  public:
    // The zombies each wave's rings hold, when the level is sound.
    static AssetResult<std::vector<std::int32_t>> Check(const std::string& file,
                                                        const std::string& text);
    static AssetResult<std::vector<std::int32_t>> CheckLevel(const std::string& file,
                                                             const LevelData& level);
};

}  // namespace rr
