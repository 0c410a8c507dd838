#pragma once

#include <cstdint>

namespace rr {

// Tells the player's pointers apart: each finger on a touch screen has its own from the moment
// it touches until it lifts, and the mouse is the primary pointer.
using PointerId = std::int64_t;
inline constexpr PointerId kPrimaryPointer = 0;

}  // namespace rr
