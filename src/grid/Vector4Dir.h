#pragma once

#include <cstdint>

namespace rr {

// Two grid directions (x, y) and (x1, y1) in one key, as the corner angle table uses them.
struct Vector4Dir {
    // Each value is truncated toward zero.
    Vector4Dir(float x_, float y_, float x1_, float y1_)
        : x(static_cast<std::int32_t>(x_)),
          y(static_cast<std::int32_t>(y_)),
          x1(static_cast<std::int32_t>(x1_)),
          y1(static_cast<std::int32_t>(y1_)) {}

    bool operator==(const Vector4Dir&) const = default;

    std::int32_t x;
    std::int32_t y;
    std::int32_t x1;
    std::int32_t y1;
};

}  // namespace rr
