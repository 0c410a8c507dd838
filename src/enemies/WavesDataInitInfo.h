#pragma once

#include <cstdint>

namespace rr {

// A wave's zombie count and the number of waves, handed around together.
struct WavesDataInitInfo {
    std::int32_t enemyLeft = 0;
    std::int32_t waveCount = 0;
};

}  // namespace rr
