#pragma once

#include "platform/Vec.h"

namespace rr {

// A point on a rail and the heading there, as the train needs it.
struct TPositionRotation {
    TPositionRotation() = default;
    TPositionRotation(Vec3 position, Quat rotation) : position(position), rotation(rotation) {}

    Vec3 position{0.0f, 0.0f, 0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace rr
