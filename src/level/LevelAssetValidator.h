#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "field/FieldSaveData.h"
#include "field/LevelStartData.h"
#include "level/LevelData.h"
#include "platform/AssetError.h"

namespace rr {

// The two texts of a level asset, read and checked.
struct ValidatedLevel {
    FieldSaveDataPtr field;
    LevelStartDataPtr start;
};

// Checks a level asset before the game plays it: both texts parse, the start loop
// is one closed loop of neighbouring cells linked both ways, its travel has the
// outside on its left, the loop and the start cells stay off the grid's edge, and
// the level has at least one wave, and every number lies in the range the game can play
// (the grid's size, ring counts within the grid, zombie counts). The level tool runs the same
// checks.
class LevelAssetValidator {
  public:
    // The bounds of a level asset, written out in docs/assets.md: far above any designed
    // level, low enough that building the grid and growing the waves stay quick.
    static constexpr std::int32_t kMaxGridSize = 256;
    static constexpr std::size_t kMaxWaves = 1000;
    static constexpr std::int32_t kMaxEnemiesPerCell = 1000;
    // How far the field's start pose and offset may lie from the origin, in world units.
    static constexpr float kMaxPlace = 10000.0f;

    static AssetResult<ValidatedLevel> Validate(const std::string& file, const LevelData& level);

    // Only the loop rules, on a parsed field: empty when the loop is sound, else why not.
    static std::optional<std::string> CheckLoop(const FieldSaveData& field);
};

}  // namespace rr
