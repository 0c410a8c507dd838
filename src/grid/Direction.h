#pragma once

#include <cstdint>

namespace rr {

// The eight grid directions. The first four are the orthogonal neighbours the
// field algorithms walk, in this order.
enum class Direction : std::int32_t {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
    UR = 4,
    DR = 5,
    UL = 6,
    DL = 7
};

// The four orthogonal directions in the order the field algorithms visit them.
inline constexpr Direction kOrthogonalDirections[4] = {Direction::Up, Direction::Down,
                                                       Direction::Left, Direction::Right};

// The diagonals on their own.
enum class DiagDirection : std::int32_t { UR = 0, DR = 1, UL = 2, DL = 3 };

}  // namespace rr
