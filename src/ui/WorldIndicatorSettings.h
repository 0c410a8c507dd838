#pragma once

#include <cstdint>
#include <string>

#include "platform/Color.h"
#include "platform/Vec.h"

namespace rr {

// The designer values of the floating texts and capture flags; these are the defaults until
// scene data overrides them. Lengths are world units, a cell being one unit across.
struct WorldIndicatorSettings {
    // Texts in each of the damage and gold pools; a pool needs at least one.
    std::int32_t textsPerPool = 16;
    // A text rises one unit, so it lives 1 / floatingSpeed seconds.
    float floatingSpeed = 1.6f;
    float textSize = 0.45f;
    Color damageColor{1.0f, 0.32f, 0.26f};
    Color goldColor{1.0f, 0.84f, 0.2f};

    std::string poleMesh = "flag_pole";
    std::string clothMesh = "box";
    Color poleColor{0.85f, 0.85f, 0.88f};
    Color clothColor{0.95f, 0.2f, 0.18f};
    Vec3 poleScale{0.06f, 1.0f, 0.06f};
    Vec3 clothScale{0.42f, 0.28f, 0.03f};
    // Idle flags wait at their pool's node, which stands out of sight below the field.
    Vec3 flagPoolPosition{0.0f, -50.0f, 0.0f};
};

}  // namespace rr
