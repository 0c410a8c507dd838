#pragma once

#include <cstdint>

namespace rr {

// Designer tuning of one wave: how many rings it takes and the zombies per cell.
struct WaveData {
    std::int32_t waveCellOffset = 1;
    std::int32_t enemiesPerCell = 1;
};

}  // namespace rr
