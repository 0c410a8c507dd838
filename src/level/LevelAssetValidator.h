#pragma once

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
// the level has at least one wave. The level tool runs the same checks.
class LevelAssetValidator {
  public:
    static AssetResult<ValidatedLevel> Validate(const std::string& file, const LevelData& level);

    // Only the loop rules, on a parsed field: empty when the loop is sound, else why not.
    static std::optional<std::string> CheckLoop(const FieldSaveData& field);
};

}  // namespace rr
