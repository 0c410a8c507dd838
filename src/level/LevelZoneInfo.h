#pragma once

#include <string>
#include <vector>

#include "level/LevelZoneType.h"
#include "platform/Color.h"
#include "platform/Gradient.h"

namespace rr {

// A material as the zone looks name it: the renderer's material and its colour.
struct ZoneMaterial {
    std::string material;
    Color color;
};

// One zone look: the ground and territory materials, the zombies' colours by
// wave and the props that stand beside the loop.
struct LevelZoneInfo {
    LevelZoneType levelZoneType = LevelZoneType::Grass;
    ZoneMaterial planeMaterial;
    ZoneMaterial playerZoneMaterial;
    Gradient enemyWaveGradient;
    // Names of prop templates.
    std::vector<std::string> fieldProps;
};

}  // namespace rr
