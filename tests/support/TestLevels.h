#pragma once

#include <string>

#include "level/LevelData.h"
#include "platform/Int2.h"

namespace rr {

// A level asset with a rectangular start loop round the cells min..max on a
// sizeX x sizeY grid, the train starting on the loop's first cell.
LevelData MakeRectLevel(const std::string& id, int sizeX, int sizeY, Int2 min, Int2 max,
                        LevelZoneType zone = LevelZoneType::Grass, int waves = 2,
                        int enemiesPerCell = 2);

}  // namespace rr
