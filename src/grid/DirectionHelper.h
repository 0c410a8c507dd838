#pragma once

#include <cstdint>
#include <optional>

#include "grid/Direction.h"
#include "grid/Vector4Dir.h"
#include "platform/Int2.h"

namespace rr {

// The grid's direction tables: the step of each direction and the heading of straight and
// corner rails. The tables are constants shared by the whole program, so the lookups need
// no instance; the composition root still constructs one first, as the start-up order has it.
class DirectionHelper {
  public:
    DirectionHelper() = default;

    // The grid step of a direction; (0, 0) for a value that is not one of the eight.
    static Int2 GetDirection(Direction dir);
    // The heading of a straight rail whose next cell lies one step dir away; nothing for a
    // step that is not one of the four orthogonal unit steps.
    static std::optional<std::int32_t> GetDirectionLinearAngle(Int2 dir);
    // The heading of a corner whose neighbours lie at (x, y) and (x1, y1), in either order;
    // nothing for a pair that is not two perpendicular unit steps.
    static std::optional<std::int32_t> GetDirectionConeAngle(Vector4Dir dir);
};

}  // namespace rr
