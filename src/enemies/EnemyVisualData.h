#pragma once

#include "platform/Color.h"

namespace rr {

// How a zombie looks: its body colour and its uniform scale.
struct EnemyVisualData {
    EnemyVisualData() = default;
    EnemyVisualData(Color color, float scale) : color(color), scale(scale) {}

    Color color;
    float scale = 1.0f;
};

}  // namespace rr
