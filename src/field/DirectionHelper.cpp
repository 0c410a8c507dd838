/*
 * Answers without looking at the argument: a zero step for any direction and no angle for any
 * vector.
 */
#include "field/DirectionHelper.h"

namespace rr {

Int2 DirectionHelper::GetDirection(Direction) {
    return Int2(0, 0);
}

std::optional<std::int32_t> DirectionHelper::GetDirectionLinearAngle(Int2) {
    return std::nullopt;
}

std::optional<std::int32_t> DirectionHelper::GetDirectionConeAngle(Vector4Dir) {
    return std::nullopt;
}

}  // namespace rr
