#pragma once

#include <cstdint>

namespace rr {

// The designer's numbers for props beside the loop.
struct PropsSettings {
    // Chance in percent that a rail gets props.
    float appearChance = 35.0f;
    // No props are added on new rails once this many stand.
    std::int32_t maxCount = 20;
    // Props closer than this to a newly laid rail are removed.
    float removeDistance = 1.2f;
    float minSpawnDistance = 2.0f;
    float maxSpawnDistance = 4.0f;
    std::int32_t trySpawnCount = 2;
};

}  // namespace rr
