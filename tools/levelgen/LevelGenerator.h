#pragma once

#include "LevelRecipe.h"
#include "level/LevelData.h"
#include "platform/AssetError.h"

namespace rr {

// Makes a level asset from a recipe with the game's own field and wave code: the start
// loop, the border records carrying the first wave's zombies, the start data and the
// wave totals, so that the asset always agrees with what the game builds from it.
class LevelGenerator {
  public:
    static AssetResult<LevelData> Generate(const LevelRecipe& recipe);
};

}  // namespace rr
