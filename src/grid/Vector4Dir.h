#pragma once

#include <cstdint>

namespace rr {

// Two grid directions (x, y) and (x1, y1) in one key, as the corner angle table uses them.
struct Vector4Dir {
    // Each value is truncated toward zero.
    Vector4Dir(float x, float y, float x1, float y1)
        : x(static_cast<std::int32_t>(x)),
          y(static_cast<std::int32_t>(y)),
          x1(static_cast<std::int32_t>(x1)),
          y1(static_cast<std::int32_t>(y1)) {}

    bool operator==(const Vector4Dir&) const = default;

    std::int32_t x;
    std::int32_t y;
    std::int32_t x1;
    std::int32_t y1;
};

}  // namespace rr
