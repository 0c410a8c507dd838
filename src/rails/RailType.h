#pragma once

#include <cstdint>

namespace rr {

// The two shapes of a rail: a straight piece or a quarter-turn corner.
enum class RailType : std::int32_t { Straight = 0, Cone = 1 };

}  // namespace rr
