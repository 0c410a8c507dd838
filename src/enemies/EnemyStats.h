#pragma once

#include <cstdint>

namespace rr {

// What one zombie is worth and how much it takes to kill it.
struct EnemyStats {
    EnemyStats() = default;
    EnemyStats(float hp, std::int32_t gold) : gold(gold), hp(hp) {}

    bool operator==(const EnemyStats&) const = default;

    std::int32_t gold = 0;
    float hp = 0.0f;
};

}  // namespace rr
