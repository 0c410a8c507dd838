/*
 * Looks up grid steps and rail headings in small constant tables, by index for a step and by a
 * linear scan for a heading.
 */
#include "grid/DirectionHelper.h"

#include <cstddef>

namespace rr {

namespace {

// Indexed by the Direction value.
const Int2 kDirectionSteps[8] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0},
                                 {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

struct LinearAngle {
    Int2 step;
    std::int32_t angle;
};

// Headings grow in quarter turns from +y through +x, so (1, 0) gives 90.
const LinearAngle kLinearAngles[4] = {{{0, 1}, 0}, {{1, 0}, 90}, {{0, -1}, 180}, {{-1, 0}, 270}};

struct ConeAngle {
    Vector4Dir pair;
    std::int32_t angle;
};

// Both orders of each neighbour pair, so the lookup does not depend on which one is next.
const ConeAngle kConeAngles[8] = {
    {{1, 0, 0, -1}, 0},   {{0, -1, 1, 0}, 0},   {{0, 1, -1, 0}, 180}, {{-1, 0, 0, 1}, 180},
    {{-1, 0, 0, -1}, 90}, {{0, -1, -1, 0}, 90}, {{0, 1, 1, 0}, 270},  {{1, 0, 0, 1}, 270},
};

}  // namespace

Int2 DirectionHelper::GetDirection(Direction dir) {
    // A negative value wraps to a huge unsigned index, so the one upper-bound test below turns
    // away both ends.
    const auto i = static_cast<std::size_t>(static_cast<std::int32_t>(dir));
    if (i >= std::size(kDirectionSteps))
        return Int2(0, 0);
    return kDirectionSteps[i];
}

std::optional<std::int32_t> DirectionHelper::GetDirectionLinearAngle(Int2 dir) {
    for (const auto& entry : kLinearAngles) {
        if (entry.step == dir)
            return entry.angle;
    }
    return std::nullopt;
}

std::optional<std::int32_t> DirectionHelper::GetDirectionConeAngle(Vector4Dir dir) {
    // Neighbours at (0, 1) and (1, 0) match the seventh row and give 270.
    for (const auto& entry : kConeAngles) {
        if (entry.pair == dir)
            return entry.angle;
    }
    return std::nullopt;
}

}  // namespace rr
