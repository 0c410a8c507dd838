#pragma once

#include <string>
#include <vector>

#include "level/LevelZoneType.h"
#include "level/WaveData.h"
#include "platform/AssetError.h"
#include "platform/Int2.h"
#include "platform/Json.h"

namespace rr {

// The few numbers a level is made from: the grid, the start territory's rectangle (its
// loop runs round the rectangle's edge cells), the zone, and each wave's ring count and
// zombies per cell.
struct LevelRecipe {
    std::string levelId;
    Int2 gridSize{0, 0};
    Int2 startMin{0, 0};
    Int2 startMax{0, 0};
    LevelZoneType zone = LevelZoneType::Grass;
    std::vector<WaveData> waves;
};

// A shipped level: where its asset lives under the assets folder and what it is made from.
struct ShippedLevel {
    std::string file;
    LevelRecipe recipe;
};

// Reads the list of shipped levels, in play order.
AssetResult<std::vector<ShippedLevel>> ReadShippedLevels(const std::string& file,
                                                         const std::string& text);

// The level list file of the assets folder for these levels.
std::string WriteLevelList(const std::vector<ShippedLevel>& levels);

}  // namespace rr
