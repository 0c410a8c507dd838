#pragma once

#include "platform/Color.h"

namespace rr {

// How a zombie looks: its body colour and its uniform scale.
struct EnemyVisualData {
    EnemyVisualData() = default;
    EnemyVisualData(Color color_, float scale_) : color(color_), scale(scale_) {}

    Color color;
    float scale = 1.0f;
};

}  // namespace rr
